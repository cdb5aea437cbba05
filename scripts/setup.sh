#!/usr/bin/env bash
# Installs what building (and with --test, testing) Kestrune needs on Debian, then configures
# and builds. Usage: scripts/setup.sh [--test] [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

# locales lets a test build a decimal-comma locale; the CJK fonts show the window's texts;
# libxcb1-dev lets the window talk to an X11 window manager.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libsqlite3-dev libxcb1-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk locales)
# For the tests alone: a virtual X screen, Openbox and the X tools for the test of the window
# under a window manager (tests/wm); valgrind for `ctest -T memcheck -L widget`.
if [ "${1:-}" = --test ]; then
    packages+=(xvfb openbox x11-utils xdotool valgrind)
    shift
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build="${1:-build}"
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --parallel "$(nproc)"
