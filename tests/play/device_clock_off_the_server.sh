#!/bin/sh
# A new player whose device's clock is off a server's, ahead or behind, is led through the whole tutorial. At the
# research lesson the hour's countdown and its skip read what the server counts and charges, not the device's clock.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.

for offset in +3600 -4000 -86400; do
    start=$(date -u -d "$offset seconds" +%Y-%m-%dT%H:%M:%SZ)
    printf '%s\n' 'meet Product 4 step 1 0' 'wait 2' 'expect Progress/Label 59m' 'expect TxtAmount 60' 'lead 600' |
        "$drive" --backend "$url" --data "$folder/device$offset" --start "$start" -
done
