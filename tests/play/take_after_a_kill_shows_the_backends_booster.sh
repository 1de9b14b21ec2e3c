#!/bin/sh
# One account on two devices of a server. The first lengthens its x2 by a video and is killed before it uploads, so the
# account's game holds the x2 as it ran before; the second, closed meanwhile, starts and takes the account's game, and
# shows the x2 until the backend's end, not the account's game's.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
. "$(dirname "$0")/devices.sh" # The two devices, and how each plays its turn.

watch_ad_campaign() {
    printf '%s\n' 'tap BtnAdCampaign' 'until BtnWatchAd' 'wait 0.5' 'tap BtnWatchAd' 'wait 5.5' 'tap BtnCloseAd' \
        'wait 2'
}

# shellcheck disable=SC2046 # Each line a command.
IFS='
'
play first $ready $(sign_in) 'until BtnOk' 'tap BtnOk' 'wait 2' $(watch_ad_campaign) 'tap BtnHide_AdCampaignPopup' \
    'wait 1' pause
play second $ready $(sign_in) 'until BtnDownload' 'tap BtnDownload' 'until Game 60' 'wait 5'
# The second quits; the first takes its game at the resume, writes it at its restart, and is killed a moment after the
# video that lengthens the x2.
exec 4>&-
wait "$second_pid"
play first 'away 30' 'until Game 60' 'wait 20' 'until Game 60' 'wait 3' $(watch_ad_campaign) holdings
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null || true

# The second starts again, and takes the account's game at its start.
mkfifo "$folder/second_again.in"
"$drive" --backend "$url" --data "$folder/second" --start "$start" - <"$folder/second_again.in" \
    >"$folder/second_again.out" 2>"$folder/second_again.err" &
second_pid=$!
exec 4>"$folder/second_again.in"
printf '%s\n' 'until Game 60' 'wait 5' holdings 'wait 10' holdings >&4
exec 4>&-
if ! wait "$second_pid"; then
    echo "The second device stopped:" >&2
    tail -5 "$folder/second_again.err" >&2
    exit 1
fi

backend=$(grep '^booster Cash_Multiplier x2 ' "$folder/first.out" | tail -1)
[ -n "$backend" ] || { echo "The first device shows no x2" >&2; exit 1; }
shown=$(grep -c "^$backend\$" "$folder/second_again.out" || true)
if [ "$shown" != 2 ]; then
    echo "The second device shows other boosters than the backend's: $backend" >&2
    grep '^booster ' "$folder/second_again.out" >&2 || true
    exit 1
fi
