#!/bin/sh
# Opens the game's window on a virtual display of 1280x1024, asked for taller than that, and holds the window and any
# borders that a window manager gives it to the display.
# Usage: window_on_display.sh GAME [WINDOW_MANAGER]. Skipped (77) without Xvfb, xwininfo, xprop or the window manager.
set -u
. "$(dirname "$0")/display.sh"
game=
display_server=
window_manager=
stage=$(mktemp -d)
trap 'kill $game $window_manager $display_server 2>/dev/null; rm -rf "$stage"' EXIT
open_display "$stage"
manager=${2:-}
[ -z "$manager" ] || start_window_manager "$manager"

"$1" --data "$stage/data" --window 720x1280 2>"$stage/stderr" &
game=$!

# The frame's left, right, top and bottom, of none where there is no window manager.
frame() {
    id=$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' "$stage/window")
    xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,
}
field() { sed -n "s/^ *$1: *//p" "$stage/window"; }
# Whether the window is as large as fits in its shape, with its frame, and lies wholly on the display.
fits() {
    xwininfo -name Vantrel >"$stage/window" 2>/dev/null || return 1
    frame >"$stage/frame"
    [ -z "$manager" ] || [ -s "$stage/frame" ] || return 1
    set -- $(cat "$stage/frame") 0 0 0 0
    left=$1 right=$2 top=$3 bottom=$4
    x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y') width=$(field Width) height=$(field Height)
    room=$((1024 - top - bottom))
    [ "${width}x$height" = "$((720 * room / 1280))x$room" ] || return 1
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] || return 1
    [ $((x + width + right)) -le 1280 ] && [ $((y + height + bottom)) -le 1024 ]
}
# A window manager frames the window a little after it is shown, and the game fits it then.
for _ in $(seq 100); do fits && break; sleep 0.1; done
isFitted=$(fits && echo yes)
kill $game
wait $game

fail() {
    echo "$1" >&2
    cat "$stage/window" "$stage/stderr" >&2
    echo "frame: $(cat "$stage/frame")" >&2
    exit 1
}
[ -n "$isFitted" ] || fail "not as large as fits in the window's shape, wholly on the display"
[ "$(grep -c 'would not fit on the display' "$stage/stderr")" = 1 ] || fail "not said once"
# Only the game's own words: the sound library prints its own where it finds no card.
! grep -q 'ALSA lib' "$stage/stderr" || fail "the sound library speaks"
