#!/usr/bin/env bash
# Starts the built program under Xvfb on the sample accounts and saves a screenshot.
# Usage: scripts/screenshot.sh [build-dir] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-docs/window.png}"

need=()
for tool in Xvfb xdotool import sqlite3; do command -v "$tool" >/dev/null || need+=("$tool"); done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
        xvfb xdotool imagemagick sqlite3 fonts-noto-cjk
fi

work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/kestrune" "$work/"
sqlite3 "$work/qd.mdb" < schema/vornhal.sql
sqlite3 "$work/qd.mdb" < schema/sample_accounts.sql

display=:97
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
sleep 1
DISPLAY=$display "$work/kestrune" &
app=$!
for _ in $(seq 50); do
    DISPLAY=$display xdotool search --onlyvisible --name '^Kestrune$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
# Choose the first account, as a person would, so the form shows it.
eval "$(DISPLAY=$display xdotool search --onlyvisible --name '^Kestrune$' getwindowgeometry --shell %1)"
DISPLAY=$display xdotool mousemove $((X + 32 + 60 + 40)) $((Y + 32 + 24 + 12)) click 1
sleep 0.5
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "saved $out"
