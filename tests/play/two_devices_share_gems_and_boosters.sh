#!/bin/sh
# One account on two devices of a server, both running. What one buys or uses, the other shows at its next resume, and
# a use that is refused, since the other has used the last of that booster, shows the boosters as the backend holds
# them: the same running groups on both devices.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
spark=vcp_booster_cash_3x_15m
. "$(dirname "$0")/devices.sh" # The two devices, and how each plays its turn.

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
