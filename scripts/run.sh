#!/usr/bin/env bash
# Sets up, builds, and opens Kestrune on the qd.mdb beside the built program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/kestrune
