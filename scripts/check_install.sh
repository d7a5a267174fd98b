#!/usr/bin/env bash
# Installs the package that scripts/package.sh built as a user would, checks
# the installed program and files (the version, the tour played from the
# installed files, both desktop validators, the icons and the manual page),
# and removes the package again. As root.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app_id=io.github.otcalc.OtCalc
shopt -s nullglob
debs=("$root"/build/otcalc_*.deb)
if ((${#debs[@]} != 1)); then
    echo "check_install: expected one build/otcalc_*.deb (run scripts/package.sh), found ${#debs[@]}" >&2
    exit 1
fi
deb="${debs[0]}"
version="$(dpkg-deb -f "$deb" Version)"
echo "Package $(basename "$deb"), depends: $(dpkg-deb -f "$deb" Depends)"

export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y -qq "$deb"; then
    apt-get update -qq
    apt-get install -y -qq "$deb"
fi
work="$(mktemp -d)"
cleanup() {
    apt-get remove -y -qq otcalc > /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "check_install: $*" >&2
    exit 1
}

# The program answers as installed.
[[ "$(/usr/bin/otcalc --version)" == "otcalc $version" ]] || fail "otcalc --version does not say $version"
help="$(/usr/bin/otcalc --help)"
[[ "$help" == *"--script <FILE>"* ]] || fail "otcalc --help does not list --script"

# The tour from the installed files, in an empty folder, with no display.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    /usr/bin/otcalc --script /usr/share/otcalc/tour.script > transcript.txt) || fail "the tour failed"
[[ -f "$work/report.txt" ]] || fail "the tour saved no report"
lines=$(wc -l < "$work/report.txt")
((lines == 40)) || fail "the report has $lines lines, not 40"
[[ "$(tail -n 1 "$work/transcript.txt")" == "ended" ]] || fail "the tour did not reach the end"
pictures=("$work"/form*.png)
((${#pictures[@]} == 7)) || fail "the tour took ${#pictures[@]} pictures, not 7"

# A PDF (the design sheet it writes), drawn by the module the program loads
# from beside itself.
printf 'export-pdf "sheet.pdf"\ncurves-open "sheet.pdf" 1\ncurves-dump\n' > "$work/pdf.script"
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    /usr/bin/otcalc --script pdf.script > pdf.txt) || fail "the PDF script failed"
grep -q '^curves page 1 of [0-9]' "$work/pdf.txt" || fail "the installed program does not read a PDF: $(cat "$work/pdf.txt")"

# What desktops and software centres read.
desktop-file-validate "/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px icon"
done
[[ -f "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "no scalable icon"
[[ -f /usr/share/mime/packages/$app_id.xml ]] || fail "no design file type"
[[ -f /usr/share/man/man1/otcalc.1 ]] || fail "no manual page"

echo "check_install: $(basename "$deb") installs, plays the tour (40-line report), reads a PDF and validates"
