# Sourced by the tests that open the game on a display: a virtual X server of 1280x1024 of the test's own, and on
# request a window manager on it. What is not installed skips the test (77), saying so.

skip() {
    echo "Skipped: $1"
    exit 77
}

# Starts the display in $1, a folder of the test's own, and exports DISPLAY. The server's process is $display_server.
open_display() {
    for tool in Xvfb xwininfo xprop; do
        command -v $tool >/dev/null || skip "$tool is not installed"
    done
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    display_server=$!
    exec 3>&-
    for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
    [ -s "$1/display" ] || { echo "the virtual display did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$1/display")"
}

# Starts the window manager $1 on the display, and returns once it manages it. Its process is $window_manager.
start_window_manager() {
    command -v "$1" >/dev/null || skip "the window manager $1 is not installed"
    "$1" >/dev/null 2>&1 &
    window_manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "the window manager $1 did not start" >&2
    exit 1
}
