#!/usr/bin/env bash
# Builds otcalc and starts it. On a machine without a display it plays the
# shipped tour instead: every window, the report and a picture of each window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$build/app/otcalc"
fi

tour="$root/tour"
rm -rf "$tour"
mkdir -p "$tour"
echo "No display: playing the tour (examples/tour.script) in $tour"
(cd "$tour" && "$build/app/otcalc" --script "$root/examples/tour.script" > transcript.txt 2> /dev/null)
echo "The tour walked every window. In $tour:"
echo "  report.txt      the design report (Windows-1251, CR LF)"
echo "  form*.png       a picture of each window"
echo "  transcript.txt  what the script printed, with a dump of the whole state"
