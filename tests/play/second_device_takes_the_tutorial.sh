#!/bin/sh
# One account on two devices of a server. The first signs in to a name just after the store's lesson has ended, and is
# then cut off from the server, or quits; a second, partway through its own tutorial, signs in to that name and takes
# the account's progress. Each time the second is led on to the tutorial's end, and so is the first at its next start.
set -eu
drive=$1
. "$(dirname "$0")/server.sh"  # The server that $2 names.
start=$(date -u +%Y-%m-%dT%H:%M:%SZ)

sign_in() {
    printf '%s\n' 'tap BtnTutorialSettings' 'until BtnFacebookConnect' 'wait 0.3' 'tap BtnFacebookConnect' 'until InputName' 'tap InputName' "type $1" \
        'tap InputPassphrase' 'type open sesame' 'tap BtnSignIn'
}

play() {
    "$drive" --backend "$url" --data "$folder/$1" --start "$start" -
}

for leaving in 'net off' 'wait 3'; do
    name="Ada$(printf '%s' "$leaving" | tr -dc a-z)"
    { echo 'meet Product 1 step 1 0'; sign_in "$name"; printf '%s\n' 'until BtnOk' 'tap BtnOk' "$leaving"; } |
        play "first $name"
    { echo 'meet Product 1 step 1 0'; sign_in "$name"; printf '%s\n' 'until BtnDownload' 'tap BtnDownload' 'lead 600'; } |
        play "second $name"
    echo 'lead 600' | play "first $name"
done
