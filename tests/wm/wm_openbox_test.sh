#!/usr/bin/env bash
# The real program under Openbox on a virtual X screen: the outer rectangle's size and place
# on two screen sizes, the actions the window manager offers, that neither a double click on
# the title bar nor a drag on the border changes the rectangle while a drag on the title bar
# moves it, and that the window shows the program's own icon.
# Usage: wm_openbox_test.sh KESTRUNE MAKE_DATABASE SCHEMA.sql ICON_ARGB ICON.png
set -uo pipefail
program=$1 make_database=$2 schema=$3 icon_argb=$4 icon=$5

for tool in Xvfb openbox xprop xwininfo xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
app="" wm="" xvfb="" failures=0
stop() {
    for pid in $app $wm $xvfb; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    app="" wm="" xvfb=""
}
trap 'stop; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect() {  # what, expected, actual
    if [ "$2" = "$3" ]; then echo "ok: $1: $3"; else fail "$1: expected $2, got $3"; fi
}
expectSoon() {  # what, expected, command...: for a change the window manager makes in its time
    local what=$1 want=$2 got
    shift 2
    for _ in $(seq 50); do
        got=$("$@")
        [ "$got" = "$want" ] && break
        sleep 0.1
    done
    expect "$what" "$want" "$got"
}
waitFor() {  # tenths of a second, command...
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

cp "$program" "$work/kestrune"
"$make_database" "$schema" "$work/qd.mdb" || exit 1

# Xvfb picks a free display itself and writes its number to the descriptor.
startDesktop() {  # WIDTHxHEIGHT
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    waitFor 300 test -s "$work/display" || { fail "Xvfb did not start"; return 1; }
    export DISPLAY=":$(cat "$work/display")"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    # Openbox names its theme on the root window once it has read its settings.
    waitFor 300 sh -c 'xprop -root -notype _OB_THEME | grep -q =' ||
        { fail "openbox did not start"; return 1; }
    QT_QPA_PLATFORM=xcb "$work/kestrune" >"$work/kestrune.log" 2>&1 &
    app=$!
    win=""
    for _ in $(seq 300); do
        win=$(xdotool search --onlyvisible --name '^Kestrune$' 2>/dev/null | head -1)
        [ -n "$win" ] && xprop -id "$win" -notype _NET_FRAME_EXTENTS | grep -q = && break
        win=""
        sleep 0.1
    done
    [ -n "$win" ] || { fail "no framed Kestrune window on $1"; return 1; }
}

# The outer rectangle, "left top width height", from the client and the frame's margins.
outer() {
    local x y w h l r t b
    eval "$(xwininfo -id "$win" | awk '
        /Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
        /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
    IFS=', ' read -r l r t b < <(xprop -id "$win" -notype _NET_FRAME_EXTENTS | sed 's/.*= //')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# The same from the frame window that Openbox puts around the client.
frameWindow() {
    local parent
    parent=$(xwininfo -id "$win" -tree | awk '/Parent window id/ {print $4}')
    xwininfo -id "$parent" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
settle() { sleep 0.4; }
isActive() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ]; }
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat")" = Z ]; }
drag() {  # button from-x from-y to-x to-y
    xdotool mousemove "$2" "$3" mousedown "$1"
    sleep 0.1
    xdotool mousemove "$(((2 * $2 + $4) / 3))" "$(((2 * $3 + $5) / 3))"
    sleep 0.1
    xdotool mousemove "$4" "$5"
    sleep 0.1
    xdotool mouseup "$1"
    settle
}

# 1024 x 768: (1024 - 871) / 2 = 76.5 and (768 - 528) / 2 = 120.
if startDesktop 1024x768; then
    placed="76 120 871 528"
    expect "outer rectangle on 1024x768" "$placed" "$(outer)"
    expect "Openbox's frame window on 1024x768" "$placed" "$(frameWindow)"
    waitFor 100 isActive
    isActive && echo "ok: the window is active" || fail "the window is not active"

    # Moving and closing, and what Openbox gives every framed window whatever its hints:
    # sending to another desktop, shading, keeping above or below, taking the frame away.
    actions=$(xprop -id "$win" -notype _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //' | tr -d ' ' |
        tr ',' '\n' | sort | tr '\n' ' ')
    expect "allowed actions" "_NET_WM_ACTION_ABOVE _NET_WM_ACTION_BELOW \
_NET_WM_ACTION_CHANGE_DESKTOP _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE _NET_WM_ACTION_SHADE \
_OB_WM_ACTION_UNDECORATE " "$actions"

    before=$(outer)
    read -r ox oy ow oh <<<"$before"
    xdotool mousemove $((ox + 300)) $((oy + 8)) click --repeat 2 --delay 80 1
    settle
    expect "after a double click on the title bar" "$before" "$(outer)"
    drag 1 $((ox + ow - 1)) $((oy + 200)) $((ox + ow + 60)) $((oy + 240))
    expect "after a drag on the right border" "$before" "$(outer)"
    drag 1 $((ox + ow - 1)) $((oy + oh - 1)) $((ox + ow + 60)) $((oy + oh + 40))
    expect "after a drag on the bottom-right corner" "$before" "$(outer)"
    drag 1 $((ox + 300)) $((oy + oh - 1)) $((ox + 300)) $((oy + oh + 50))
    expect "after a drag on the bottom border" "$before" "$(outer)"
    xdotool keydown alt
    drag 3 $((ox + 600)) $((oy + 300)) $((ox + 660)) $((oy + 340))
    xdotool keyup alt
    settle
    expect "after Alt and a right-button drag" "$before" "$(outer)"
    drag 1 $((ox + 300)) $((oy + 8)) $((ox + 340)) $((oy + 38))
    expectSoon "after a drag on the title bar" "$((ox + 40)) $((oy + 30)) $ow $oh" outer

    shown=$(xprop -id "$win" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //')
    if [ "$shown" = "$("$icon_argb" "$icon")" ]; then
        echo "ok: the window's icon is the program's"
    else
        fail "the window's icon is not the program's: $(echo "$shown" | cut -c1-60)"
    fi

    xdotool key Escape
    waitFor 200 ended "$app" || fail "Esc did not end the program"
    wait "$app"
    expect "exit code after Esc" 0 $?
    app=""
fi
stop

# 800 x 600: (800 - 871) / 2 = -35 and (600 - 528) / 2 = 36; the frame reaches past the left edge.
if startDesktop 800x600; then
    expect "outer rectangle on 800x600" "-35 36 871 528" "$(outer)"
    expect "Openbox's frame window on 800x600" "-35 36 871 528" "$(frameWindow)"
fi
stop

if [ "$failures" -gt 0 ]; then
    echo "--- kestrune.log"; cat "$work/kestrune.log"
    echo "--- openbox.log"; cat "$work/openbox.log"
    exit 1
fi
