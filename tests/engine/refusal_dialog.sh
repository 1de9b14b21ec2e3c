#!/bin/sh
# Starts the game with a bad flag as a desktop does, with no terminal to print to, so that it shows its refusal in a
# dialog, and ends the game by its process id as a task manager or a logout does: the dialog must end with it.
# Usage: refusal_dialog.sh GAME. Skipped (77) without Xvfb, xwininfo or xprop.
set -u
. "$(dirname "$0")/display.sh"
game=
display_server=
stage=$(mktemp -d)
# Whatever outlived its game ends with the display.
trap 'kill $game $display_server 2>/dev/null; rm -rf "$stage"' EXIT
open_display "$stage"

fail() {
    echo "$1" >&2
    cat "$stage/stderr" >&2
    exit 1
}
shown() { xwininfo -name Vantrel >/dev/null 2>&1; }

for signal in TERM KILL; do
    "$1" --bogus </dev/null >/dev/null 2>"$stage/stderr" &
    game=$!
    for _ in $(seq 100); do shown && break; sleep 0.1; done
    shown || fail "no dialog"
    kill -0 $game 2>/dev/null || fail "the game did not wait for its dialog"
    kill -$signal $game
    wait $game
    game=
    for _ in $(seq 50); do shown || break; sleep 0.1; done
    ! shown || fail "the dialog outlives its game ended by SIG$signal"
done
