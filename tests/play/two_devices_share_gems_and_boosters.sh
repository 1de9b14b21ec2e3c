#!/bin/sh
# One account on two devices of a server, both running. What one buys or uses, the other shows at its next resume, and
# a use that is refused, since the other has used the last of that booster, shows the boosters as the backend holds
# them: the same running groups on both devices.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
start=$(date -u +%Y-%m-%dT%H:%M:%SZ)
spark=vcp_booster_cash_3x_15m

# Each device reads its commands from a pipe that the script holds open, and the script waits for its wallet's line.
start_device() {
    mkfifo "$folder/$1.in"
    "$drive" --backend "$url" --data "$folder/$1" --start "$start" - <"$folder/$1.in" >"$folder/$1.out" \
        2>"$folder/$1.err" &
}
start_device first
first_pid=$!
exec 3>"$folder/first.in"
start_device second
second_pid=$!
exec 4>"$folder/second.in"
trap 'exec 3>&- 4>&-; kill $first_pid $second_pid 2>/dev/null || true; kill $pid; wait 2>/dev/null || true
      rm -rf "$folder"' EXIT

wallets() { grep -c '^20[^ ]*Z ' "$folder/$1.out" || true; }

# play DEVICE COMMAND...: runs the commands and waits until they are done.
play() {
    device=$1
    shift
    before=$(wallets "$device")
    if [ "$device" = first ]; then
        printf '%s\n' "$@" wallet >&3
        device_pid=$first_pid
    else
        printf '%s\n' "$@" wallet >&4
        device_pid=$second_pid
    fi
    for _ in $(seq 3000); do
        [ "$(wallets "$device")" -gt "$before" ] && return 0
        if ! kill -0 "$device_pid" 2>/dev/null; then
            echo "The $device device stopped:" >&2
            tail -5 "$folder/$device.err" >&2
            exit 1
        fi
        sleep 0.1
    done
    echo "The $device device did not finish: $*" >&2
    exit 1
}

sign_in() {
    printf '%s\n' 'tap BtnSettings' 'until BtnFacebookConnect' 'wait 0.3' 'tap BtnFacebookConnect' 'until InputName' \
        'tap InputName' 'type Ada' 'tap InputPassphrase' 'type open sesame' 'tap BtnSignIn'
}

ready='until BtnSkip
wait 1
tap BtnSkip
until Game
wait 1
debug UnlockTutorialAndAllLocks
restart
until Game
wait 3'

buy() {
    printf '%s\n' 'tap BtnHardCurrency' 'wait 1' "scroll $1/BtnPurchase" "tap $1/BtnPurchase" 'wait 1' "$2" \
        'until RewardPopup' 'wait 1' 'tap BtnDone' 'wait 1' 'tap BtnCloseStore' 'wait 1'
}

# The backend's reads may take a few seconds after a resume. Both devices play on, so each finds at its resume that
# the other has written the account's game since, and asks which game to play: the player loads the account's.
resume='away 30
until LoginChooseSidePopup/BtnDownload 150
tap LoginChooseSidePopup/BtnDownload
until Game 60
wait 5'

# shellcheck disable=SC2046 # Each line a command.
IFS='
'
play first $ready $(sign_in) 'until BtnOk' 'tap BtnOk' 'wait 2'
play second $ready $(sign_in) 'until BtnDownload' 'tap BtnDownload' 'until Game 60' 'wait 5'
# The first has played on since the second wrote the account's game, so it asks too.
play first 'until LoginChooseSidePopup/BtnDownload 150' 'tap LoginChooseSidePopup/BtnDownload' 'until Game 60' 'wait 5'

# 550 gems and 60 for a first payment, on the first; the second spends 260 of them.
play first $(buy iap_hc_2 'tap BtnConfirmPayment') 'expect TxtHardCurrency 610'
play second $resume 'expect TxtHardCurrency 610' $(buy vcp_booster_cash_10x_15m 'tap BtnOk') \
    'expect TxtHardCurrency 350'
play first $resume 'expect TxtHardCurrency 350'

# Two x3 boosters on the first, which uses one; the second uses the other, and the first's next use is refused.
play first $(buy $spark 'tap BtnOk') $(buy $spark 'tap BtnOk') 'expect TxtHardCurrency 230' 'tap BtnBooster1' \
    'wait 1' "tap $spark/BtnUse" 'wait 2' "expect $spark/TxtAmountLeft 1 Left" 'tap BoosterPopup/BtnHide' 'wait 1'
play second $resume 'expect TxtHardCurrency 230' 'tap BtnBooster1' 'wait 1' "expect $spark/TxtAmountLeft 1 Left" \
    "tap $spark/BtnUse" 'wait 2' 'tap BoosterPopup/BtnHide' 'wait 1' holdings
play first 'tap BtnBooster1' 'wait 1' "tap $spark/BtnUse" 'wait 2' 'until TxtUseRefused' \
    'tap BoosterPopup/BtnHide' 'wait 1' holdings

boosters() { grep '^booster ' "$folder/$1.out" | tail -n "$(grep -c '^booster ' "$folder/second.out")"; }
if [ "$(boosters first)" != "$(boosters second)" ]; then
    echo "The devices show other boosters: first" >&2
    boosters first >&2
    echo "second" >&2
    boosters second >&2
    exit 1
fi
