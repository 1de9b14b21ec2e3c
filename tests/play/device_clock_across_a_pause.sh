#!/bin/sh
# The device's clock moved around a pause, during it (`away S D`) or while the game runs before and after it, and then
# a start after a quit or a kill, on the embedded backend or against a server. The tutorial's hour of research loses
# only the seconds played, and what a resume took of a move during the pause; it never reads 00:00:00 while it runs,
# nor stands still. On the embedded backend the game's clock reads the time that has passed, and that move.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
backend=$3
# The commands, a comma between each two: "clock -86400,away 16,clock 86000,restart 5".
moves=$4

fail() {
    echo "$backend, $moves: $*" >&2
    exit 1
}

# The seconds of a countdown such as "00:59:58" or "59m 58s".
seconds() {
    echo "$1" | awk -F: 'NF == 3 { print $1 * 3600 + $2 * 60 + $3; next }
        { for (i = 1; i <= split($0, t, " "); ++i) s += t[i] * (t[i] ~ /h/ ? 3600 : t[i] ~ /m/ ? 60 : 1); print s }'
}

script=$(echo "$moves" | tr ',' '\n' | sed '/^clock /a wait 2')
# Whether the last move starts the game again: the tutorial then waits for a tap to open the research.
reopen=$(echo "$moves" | awk -F, '$NF ~ /^(restart|kill|reboot)/ { print "tap BtnTutorial" }')
# What a resume takes of the device's clock set forward during its pause.
taken=$(echo "$moves" | tr ',' '\n' | awk '$1 == "away" && $3 > 0 { t += $3 } END { print t + 0 }')
# The seconds that the machine was down, which a boot under a clock set back cannot know of.
down=$(echo "$moves" | tr ',' '\n' | awk '$1 == "reboot" { t += $2 } END { print t + 0 }')

if [ "$backend" = server ]; then
    set -- --backend "$url" --start "$(date -u +%Y-%m-%dT%H:%M:%SZ)"
else
    set --
fi
printed=$(printf '%s\n' 'meet Product 4 step 1 0' 'wait 2' 'time' 'list' "$script" 'wait 3' "$reopen" 'wait 2' 'time' \
    'list' 'wait 20' 'list' | "$drive" --data "$folder/device" "$@" - 2>"$folder/log") ||
    fail "the script failed: $(grep -v '^warning: Handler is NULL' "$folder/log" | tail -5)"

labels=$(echo "$printed" | sed -n 's/^read Progress\/Label "\(.*\)"$/\1/p')
[ "$(echo "$labels" | wc -l)" -eq 3 ] || fail "the research's countdown is not shown: $labels"
first=$(seconds "$(echo "$labels" | sed -n 1p)")
shown=$(seconds "$(echo "$labels" | sed -n 2p)")
later=$(seconds "$(echo "$labels" | sed -n 3p)")
[ "$shown" -gt 0 ] || fail "the research reads 00:00:00 while it runs"
[ "$later" -le $((shown - 19)) ] && [ "$later" -ge $((shown - 21)) ] ||
    fail "the research's countdown went from ${shown}s to ${later}s in 20 s of play"
[ "$shown" -le "$first" ] || fail "the research's countdown went up from ${first}s to ${shown}s"
[ "$backend" = server ] && exit 0

times=$(echo "$printed" | grep '^[0-9].* [0-9]')
offs=$(echo "$times" | while read -r game true; do echo $(($(date -u -d "$game" +%s) - $(date -u -d "$true" +%s))); done)
off=$(echo "$offs" | sed -n 1p)
[ "${off#-}" -le 5 ] || fail "the game's clock reads ${off} s off the time that has passed before the moves"
off=$(echo "$offs" | sed -n 2p)
[ $((off - taken)) -le 5 ] && [ $((off - taken + down)) -ge -5 ] ||
    fail "the game's clock reads ${off} s off the time that has passed after them, $taken s of which a resume took"
passed=$(($(date -u -d "$(echo "$times" | sed -n 2p | cut -d' ' -f2)" +%s) -
    $(date -u -d "$(echo "$times" | sed -n 1p | cut -d' ' -f2)" +%s)))
expected=$((first - passed - taken))
[ $((shown - expected)) -ge -3 ] && [ $((shown - expected)) -le $((3 + down)) ] ||
    fail "the research reads ${shown}s after ${passed}s, from ${first}s: it should read ${expected}s"
