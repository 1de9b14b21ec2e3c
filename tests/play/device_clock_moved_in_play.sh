#!/bin/sh
# The device's clock moved while the game runs, by amounts that do not cancel, on the embedded backend and against a
# server. The tutorial's hour of research and, after the tutorial, its x2 booster lose only the seconds played, and
# the skip costs what the hour left costs; on the embedded backend the game's clock reads the time that has passed.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
# Either backend alone, or both; and one sequence of moves, or each.
backends=${3:-embedded server}
if [ -n "${4:-}" ]; then
    set -- "$4"
else
    set -- "-3600 3599" "-600 599" "-3600 3599 -3600 3599" "60" "600" "86400" "600 -300"
fi

fail() {
    echo "$*" >&2
    exit 1
}

# Plays the script from stdin on a device of that backend in the folder of that name, and prints what it printed.
play() {
    if [ "$1" = server ]; then
        "$drive" --backend "$url" --data "$folder/$2" --start "$(date -u +%Y-%m-%dT%H:%M:%SZ)" -
    else
        "$drive" --data "$folder/$2" -
    fi
}

# The seconds of a countdown such as "9m 15s".
seconds() {
    echo "$1" | awk '{ for (i = 1; i <= NF; ++i) t += $i * ($i ~ /h/ ? 3600 : $i ~ /m/ ? 60 : 1); print t }'
}

# The lines of `time` that the device printed: each the game's time, and the time that has passed.
check_time() {
    grep '^[0-9].* [0-9]' | while read -r game passed; do
        off=$(($(date -u -d "$game" +%s) - $(date -u -d "$passed" +%s)))
        [ "${off#-}" -le 5 ] || fail "$1: the game's clock reads $game, $off s off the time that has passed"
    done
}

run=0
for backend in $backends; do
    for moves in "$@"; do
        what="$backend, the clock moved by $moves"
        run=$((run + 1))
        moved=$(for move in $moves; do printf 'clock %s\nwait 2\n' "$move"; done)

        # The research's hour, and its skip at a gem a minute. A resume closes the research, and the product tree
        # counts the seconds: there are less than twenty of play. A server's clock passes in real time, faster than
        # the drive's, and the replies that a resume asks for set the game's clock to it.
        [ $backend = server ] && resumed=00:59: || resumed=00:59:4
        printed=$(printf '%s\n' 'meet Product 4 step 1 0' 'wait 2' 'expect Progress/Label 59m' "$moved" \
            'expect Progress/Label 59m' 'expect TxtAmount 60' 'away 5' 'wait 2' "expect Progress/Label $resumed" 'time' |
            play $backend research$run) || fail "$what"
        [ $backend = server ] || echo "$printed" | check_time "$what"

        # The x2 booster that the tutorial ends with.
        printed=$(printf '%s\n' 'lead' 'wait 2' 'list' "$moved" 'away 5' 'list' | play $backend booster$run) || fail "$what"
        counts=$(echo "$printed" | sed -n 's/.*BtnAdCampaign "x2 \(.*\)"/\1/p')
        before=$(seconds "$(echo "$counts" | sed -n 1p)")
        after=$(seconds "$(echo "$counts" | sed -n 2p)")
        played=$((2 * $(echo $moves | wc -w) + 5))
        [ -n "$after" ] || fail "$what: the x2 booster's countdown is gone"
        [ "$after" -le "$before" ] && [ "$after" -ge $((before - played - 1)) ] ||
            fail "$what: the x2 booster went from ${before}s to ${after}s in ${played}s of play"
    done
done
