#!/bin/sh
# One account on two devices of a server, played in turn as a phone and a tablet are: each is put aside before the
# other is taken up. Each plays the other's game from where the other left it, with no question of which to play: at
# its resume, at a resume whose clock moved meanwhile, or at its start after it was killed while put aside.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
. "$(dirname "$0")/devices.sh" # The two devices, and how each plays its turn.
case ${3:-resumes} in
    resumes) take_up='away 60' put_back='away 60' ;;
    clock) take_up='away 60 3600' put_back='away 60 -3600' ;;
    killed) take_up='kill 60' put_back='kill 60' ;;
esac

# Whether the device's cash is at least $2: it plays the game that the other left with that much.
has_cash() {
    awk -v have="$(cash "$1")" -v least="$2" 'BEGIN { exit !(have + 0 >= least + 0) }' ||
        { echo "The $1 device has cash $(cash "$1") where the other left $2" >&2; exit 1; }
}

# The game that the device takes up restarts with the other's, and asks nothing.
taken='until Game 60
wait 20
until Game 60
gone LoginChooseSidePopup 1
wait 3'

# shellcheck disable=SC2046 # Each line a command.
IFS='
'
play first $ready $(sign_in) 'until BtnOk' 'tap BtnOk' 'wait 2' pause
play second $ready $(sign_in) 'until BtnDownload' 'tap BtnDownload' 'until Game 60' 'wait 5' \
    'debug IncreaseSoftCurrency_1BA' 'wait 2' pause
play first $take_up $taken
has_cash first 1e93
play first 'debug IncreaseSoftCurrency_1CA' 'wait 2' pause
play second $put_back $taken
has_cash second 1e171
