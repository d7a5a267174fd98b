#!/usr/bin/env bash
# Builds otcalc and its Debian package, build/otcalc_VERSION_ARCH.deb, with
# its dependencies found by dpkg-shlibdeps.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$build"
rm -f otcalc_*.deb
cpack -G DEB
echo "Built: $(ls "$build"/otcalc_*.deb)"
