#!/usr/bin/env bash
# Starts the built program under Xvfb on the sample accounts and saves a screenshot; with
# --openbox, under the Openbox window manager, frame and title bar included.
# Usage: scripts/screenshot.sh [--openbox] [build-dir] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
wm=""
if [ "${1:-}" = "--openbox" ]; then
    wm=openbox
    shift
fi
build="${1:-build}"
out="${2:-docs/window${wm:+-$wm}.png}"

need=()
for tool in Xvfb xdotool xprop import sqlite3 $wm; do command -v "$tool" >/dev/null || need+=("$tool"); done
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends \
        xvfb xdotool x11-utils imagemagick sqlite3 fonts-noto-cjk $wm
fi

work=$(mktemp -d)
trap 'kill ${app:-} ${wmpid:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/kestrune" "$work/"
sqlite3 "$work/qd.mdb" < schema/vornhal.sql
sqlite3 "$work/qd.mdb" < schema/sample_accounts.sql

display=:97
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
sleep 1
if [ -n "$wm" ]; then
    DISPLAY=$display openbox --sm-disable &
    wmpid=$!
    # Openbox names its theme on the root window once it has read its settings.
    for _ in $(seq 50); do
        DISPLAY=$display xprop -root -notype _OB_THEME | grep -q = && break
        sleep 0.2
    done
fi
DISPLAY=$display "$work/kestrune" &
app=$!
for _ in $(seq 50); do
    DISPLAY=$display xdotool search --onlyvisible --name '^Kestrune$' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
# The client area on the screen (xdotool's own geometry is off once a window manager frames).
WINDOW=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kestrune$' | head -1)
eval "$(DISPLAY=$display xwininfo -id "$WINDOW" | awk '
    /Absolute upper-left X/ {print "X=" $NF} /Absolute upper-left Y/ {print "Y=" $NF}
    /Width:/ {print "WIDTH=" $NF} /Height:/ {print "HEIGHT=" $NF}')"
# Choose the first account, as a person would, so the form shows it.
DISPLAY=$display xdotool mousemove $((X + 32 + 60 + 40)) $((Y + 32 + 24 + 12)) click 1
sleep 0.5
if [ -n "$wm" ]; then
    # The frame around the client, as the window manager tells it: left, right, top, bottom.
    IFS=', ' read -r left right top bottom < <(DISPLAY=$display xprop -id "$WINDOW" -notype \
        _NET_FRAME_EXTENTS | sed 's/.*= //')
    X=$((X - left)) Y=$((Y - top)) WIDTH=$((WIDTH + left + right)) HEIGHT=$((HEIGHT + top + bottom))
fi
mkdir -p "$(dirname "$out")"
DISPLAY=$display import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "saved $out"
