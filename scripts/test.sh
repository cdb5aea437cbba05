#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
scripts/setup.sh --test "$@"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
