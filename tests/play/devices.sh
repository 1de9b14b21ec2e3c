# Sourced by the scripts that play one account on two devices of a server, after server.sh: each device reads its
# commands from a pipe that the script holds open, and the script waits for the wallet's line that ends each turn.
start=$(date -u +%Y-%m-%dT%H:%M:%SZ)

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

# The cash of the device's last wallet.
cash() { grep '^20[^ ]*Z ' "$folder/$1.out" | tail -1 | cut -d' ' -f2; }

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
