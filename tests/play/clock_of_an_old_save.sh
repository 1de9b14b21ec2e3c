#!/bin/sh
# A save from before the game kept its clock's last reading, started under a device clock set three hours back, goes on
# from the time at which it was last played: not from the start of its research, which would count the research's
# hour again and price its skip by it.
set -eu
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The research lesson, and forty minutes of its hour away.
played=$(printf '%s\n' 'meet Product 4 step 1 0' 'wait 2' 'away 2400' 'wait 2' 'expect Progress/Label 00:19:' 'time' |
    "$drive" --data "$folder" - | cut -d' ' -f1)
python3 - "$folder/preferences.db" <<'END'
import sqlite3
import sys
from contextlib import closing

with closing(sqlite3.connect(sys.argv[1])) as database, database:
    database.execute("DELETE FROM preferences WHERE key = 'GameClockLastSeen'")
END

start=$(date -u -d "$played 3 hours ago" +%Y-%m-%dT%H:%M:%SZ)
now=$(printf '%s\n' 'wait 2' 'time' 'tap BtnTutorial' 'wait 2' 'expect Progress/Label 00:19:' |
    "$drive" --data "$folder" --start "$start" - | cut -d' ' -f1)
behind=$(($(date -u -d "$played" +%s) - $(date -u -d "$now" +%s)))
if [ "$behind" -gt 0 ]; then
    echo "the game's clock reads $now, $behind s before the save was last played, at $played" >&2
    exit 1
fi
