#!/bin/sh
# Opens the game's window on a virtual display of 1280x1024, asked for taller than that, and holds it to the display.
# Usage: window_on_display.sh GAME. Skipped (77) without Xvfb and xwininfo, which `make bench` installs.
set -u
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || exit 77
stage=$(mktemp -d)
trap 'kill $game $server 2>/dev/null; rm -rf "$stage"' EXIT

exec 3>"$stage/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -s "$stage/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$stage/display")"

"$1" --data "$stage/data" --window 720x1280 2>"$stage/stderr" &
game=$!
for _ in $(seq 100); do xwininfo -name Vantrel >"$stage/window" 2>/dev/null && break; sleep 0.1; done
kill $game
wait $game

fail() {
    echo "$1" >&2
    cat "$stage/window" "$stage/stderr" >&2
    exit 1
}
field() { sed -n "s/^ *$1: *//p" "$stage/window"; }
[ "$(field Width)x$(field Height)" = 576x1024 ] || fail "not as large as fits in the window's shape"
[ "$(field 'Absolute upper-left X')" -ge 0 ] && [ "$(field 'Absolute upper-left Y')" -ge 0 ] || fail "off the display"
[ "$(grep -c 'would not fit on the display' "$stage/stderr")" = 1 ] || fail "not said once"
# Only the game's own words: the sound library prints its own where it finds no card.
! grep -q 'ALSA lib' "$stage/stderr" || fail "the sound library speaks"
