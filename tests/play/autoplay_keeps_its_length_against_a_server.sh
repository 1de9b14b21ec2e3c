#!/bin/sh
# Against a server, each reply may set the game's clock back to the server's, which passes only by real seconds while
# the device's run as fast as they go. A sensible player told to play ten minutes still plays ten minutes of the
# device's time, and a little over to end at the planet, rather than until the game's clock has passed ten minutes:
# late in the server's day that comes only after the server's midnight, as each end of the game's day asks the server
# again and is set back.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.

# The device's seconds between the two lines that `time` printed.
played() {
    awk 'NF == 2 && $2 ~ /^20/ { print $2 }' "$1" | { read -r from && read -r to
        echo $(($(date -u -d "$to" +%s) - $(date -u -d "$from" +%s))); }
}

printf '%s\n' 'lead 600' 'until BtnSettings' 'time' 'autoplay 600' 'time' |
    "$drive" --backend "$url" --data "$folder/device" --start "$(date -u +%Y-%m-%dT%H:%M:%SZ)" - >"$folder/out"
seconds=$(played "$folder/out")
[ "$seconds" -ge 600 ] && [ "$seconds" -lt 660 ] || { echo "played $seconds s of 600" >&2; exit 1; }
