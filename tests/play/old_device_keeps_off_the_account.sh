#!/bin/sh
# One account on three devices of a server. A plays on from where B took the account, and quits; B, whose game is
# now old, is opened for 3 s and killed, or quits, or is paused while A plays and resumes, or is offline while A plays
# and comes back online. Each time a third device C that takes the account gets A's game, not B's. Where B has played
# nothing of its own since it last wrote the account's game, it plays A's from then on; where it has, it asks.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
start=$(date -u +%Y-%m-%dT%H:%M:%SZ)

sign_in() {
    printf '%s\n' "tap $1" 'until BtnFacebookConnect' 'wait 0.3' 'tap BtnFacebookConnect' 'until InputName' \
        'tap InputName' "type $2" 'tap InputPassphrase' 'type open sesame' 'tap BtnSignIn'
}

play() {
    echo "device $1:" >&2
    "$drive" --backend "$url" --data "$folder/$1" --start "$start" -
}

# The cash of the wallet's line that the device printed last.
cash() {
    awk 'NF == 3 { cash = $2 } END { print cash }' "$folder/$1.out"
}

# Whether the cash $1 is at least $2: the account's game has only earned since.
at_least() {
    awk -v have="$1" -v least="$2" 'BEGIN { exit !(have + 0 >= least + 0) }'
}

for old in ${3:-killed quits resumes online}; do
    name="Ada$old"
    { printf '%s\n' 'lead 600' 'until BtnSettings' 'wait 5'; sign_in BtnSettings "$name"; printf '%s\n' 'until BtnOk' 'tap BtnOk' 'wait 3'; } | play "a$old"
    { echo 'meet Product 1 step 1 0'; sign_in BtnTutorialSettings "$name"
      printf '%s\n' 'until BtnDownload' 'tap BtnDownload' 'wait 20' 'wallet'; } |
        play "b$old" >"$folder/b$old.out"

    # B opens where it is told, and then waits with its game open until it is told more.
    mkfifo "$folder/b$old.in"
    open_b() {
        "$drive" --backend "$url" --data "$folder/b$old" --start "$start" - <"$folder/b$old.in" >"$folder/b$old.open" &
        b=$!
        exec 3>"$folder/b$old.in"
        printf '%s\n' 'until BtnSettings' 'wait 3' "$@" 'wallet' >&3
        until grep -q " " "$folder/b$old.open" 2>/dev/null; do sleep 0.1; done
    }
    case $old in
        resumes) open_b ;;
        online) open_b 'net off' ;;
    esac

    printf '%s\n' 'until BtnSettings' 'autoplay 1200' 'wallet' | play "a$old" >"$folder/a$old.out"
    played=$(cash "a$old")

    # B, which has played since it last wrote the account's game, asks which to play; the player loads the account's.
    case $old in
        killed) open_b; kill -9 $b ;;
        quits) open_b ;;
        resumes) printf '%s\n' 'away 600' >&3 ;;
        online) printf '%s\n' 'net on' >&3 ;;
    esac
    case $old in
        resumes | online) printf '%s\n' 'until LoginChooseSidePopup/BtnDownload 150' 'expect SideSaved/TxtSummary Cash' \
            'expect SideDevice/TxtSummary Cash' 'tap LoginChooseSidePopup/BtnDownload' 'wait 20' 'wallet' >&3 ;;
    esac
    exec 3>&-
    wait $b || [ "$old" = killed ]

    { echo 'meet Product 1 step 1 0'; sign_in BtnTutorialSettings "$name"
      printf '%s\n' 'until BtnDownload' 'tap BtnDownload' 'wait 20' 'wallet'; } | play "c$old" >"$folder/c$old.out"
    taken=$(cash "c$old")
    at_least "$taken" "$played" || { echo "B $old: C took cash $taken where A had played to $played" >&2; exit 1; }

    # And B plays A's game from then on.
    printf '%s\n' 'until BtnSettings' 'wallet' | play "b$old" >"$folder/b$old.out"
    kept=$(cash "b$old")
    at_least "$kept" "$played" || { echo "B $old: B plays cash $kept where A had played to $played" >&2; exit 1; }
done
