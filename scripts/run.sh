#!/usr/bin/env bash
# Builds otcalc and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/app/otcalc" "$@"
