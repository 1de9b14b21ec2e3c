#!/bin/sh
# A new player whose device's clock is off a server's, ahead or behind, is led through the whole tutorial. At the
# research lesson the hour's countdown and its skip read what the server counts and charges, not the device's clock.
set -eu
drive=$1
server=$2
folder=$(mktemp -d)
mkdir "$folder/server"
"$server" --data "$folder/server" --listen 127.0.0.1:0 >"$folder/listening" &
pid=$!
trap 'kill $pid; wait $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
    grep -q '^Listening on ' "$folder/listening" && break
    sleep 0.1
done
url=http://$(sed -n 's/^Listening on //p' "$folder/listening")

for offset in +3600 -4000 -86400; do
    start=$(date -u -d "$offset seconds" +%Y-%m-%dT%H:%M:%SZ)
    printf '%s\n' 'meet Product 4 step 1 0' 'wait 2' 'expect Progress/Label 59m' 'expect TxtAmount 60' 'lead 600' |
        "$drive" --backend "$url" --data "$folder/device$offset" --start "$start" -
done
