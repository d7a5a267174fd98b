#!/usr/bin/env bash
# PDF pages are drawn by a module the program loads when a PDF is first
# opened, found relative to the program. Here: the program reads a PDF it
# wrote itself, from any working folder; a copy of it without its module, or
# with a damaged one, says so in a message and carries on; and it has no run
# path (with one, every library it links would be looked for there first;
# an empty entry would even be the working folder).
#   pdf_module.sh PROGRAM WORKDIR
set -euo pipefail
program="$1"
work="$2"

rm -rf "$work"
mkdir -p "$work/elsewhere" "$work/alone/bin" "$work/damaged/bin" "$work/damaged/lib/otcalc"
cd "$work"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

printf 'export-pdf "%s/sheet.pdf"\ncurves-open "%s/sheet.pdf" 2\ncurves-dump\n' "$work" "$work" > read.script

(cd elsewhere && "$program" --script ../read.script > ../built.txt) || fail "the program failed reading its own PDF"
grep -q '^curves page 2 of 2$' built.txt || fail "the program did not read page 2 of its sheet: $(cat built.txt)"

cp "$program" alone/bin/otcalc
alone/bin/otcalc --script read.script > alone.txt || fail "without its module the program failed"
grep -q 'не загружается модуль чтения PDF (libotcalc_pdf.so' alone.txt ||
    fail "without its module the program did not say so: $(cat alone.txt)"
grep -q '^curves picture none$' alone.txt || fail "without its module a picture was taken"
[[ "$(tail -n 1 alone.txt)" == "end curves" ]] || fail "without its module the script did not go on"

cp "$program" damaged/bin/otcalc
echo "not a library" > damaged/lib/otcalc/libotcalc_pdf.so
damaged/bin/otcalc --script read.script > damaged.txt || fail "with a damaged module the program failed"
grep -q 'не загружается модуль чтения PDF' damaged.txt ||
    fail "with a damaged module the program did not say so: $(cat damaged.txt)"

if readelf -d "$program" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "the program has a run path: $(readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)')"
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "pdf_module: read with its module, refused with a message without it or with a damaged one"
