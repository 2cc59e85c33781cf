# The X session the end-to-end tests share: a work directory, an X server of
# their own on a free display (Xvfb), a window manager (openbox), the program
# started from an empty directory, and clean-up on every exit.
#
# Before sourcing, set: e2e_name (for messages), program (path of Orbelo) and
# timeout_seconds; x_screen may give the screen (default 1024x768x24). A test
# may define on_fail() to add to a failure report.

work=$(mktemp -d "${TMPDIR:-/tmp}/orbelo-e2e.XXXXXX")
xvfb_pid=
wm_pid=
orbelo_pid=

cleanup() {
    for pid in $orbelo_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $orbelo_pid $wm_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$e2e_name: FAIL: $*" >&2
    if [ -s "$work/orbelo.log" ]; then
        echo "--- the program's output:" >&2
        cat "$work/orbelo.log" >&2
    fi
    if declare -F on_fail >/dev/null; then
        on_fail
    fi
    exit 1
}

step() { echo "$e2e_name: $*"; }

# Runs a command until it succeeds, every 0.1 s, for at most timeout_seconds.
wait_for() {
    local what=$1; shift
    local tries=$((timeout_seconds * 10))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# start_x_session TOOL...: checks the tools, starts the X server and the window manager.
start_x_session() {
    for tool in Xvfb openbox xdotool wmctrl "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    Xvfb -displayfd 3 -screen 0 "${x_screen:-1024x768x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for "the X server" test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    wait_for "the X server to answer" xdotool getdisplaygeometry
    # A window manager that dies while it starts on a loaded machine gets
    # a second chance before the test gives up.
    local attempt
    for attempt in 1 2; do
        openbox --sm-disable >>"$work/openbox.log" 2>&1 &
        wm_pid=$!
        if wait_for_quietly "$timeout_seconds" wmctrl -m; then
            return 0
        fi
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    done
    [ -s "$work/openbox.log" ] && tail -n 20 "$work/openbox.log" >&2
    fail "timed out waiting for the window manager"
}

# wait_for_quietly SECONDS COMMAND...: like wait_for, but answers instead of failing.
wait_for_quietly() {
    local tries=$(($1 * 10)); shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# expect_clean_exit STILL_RUNNING WHO: waits at most timeout_seconds for the
# started program to end and fails unless it ended with status 0; the
# messages are STILL_RUNNING and "WHO ended with status N".
expect_clean_exit() {
    local still_running=$1 who=$2
    for _ in $(seq $((timeout_seconds * 10))); do
        kill -0 "$orbelo_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$orbelo_pid" 2>/dev/null && fail "$still_running"
    local status=0
    wait "$orbelo_pid" || status=$?
    orbelo_pid=
    [ "$status" -eq 0 ] || fail "$who ended with status $status"
}

# Starts the program from an empty directory ($work/run); no settings, no model.
start_orbelo() {
    mkdir -p "$work/run"
    (cd "$work/run" && exec "$program" "$@") >"$work/orbelo.log" 2>&1 &
    orbelo_pid=$!
}

# A window's client area on the screen, as "X Y W H" (xwininfo, since xdotool
# adds the window manager's frame to the position of a reparented window a
# second time).
client_geometry() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 }
        END { print x + 0, y + 0, w + 0, h + 0 }'
}

# A press and a release that last as long as a person's click, so that a loop
# reading the buttons once per frame sees it.
click_at() {
    local x=$1 y=$2 button=$3
    xdotool mousemove --sync "$x" "$y"
    sleep 0.1
    xdotool mousedown "$button"
    sleep 0.1
    xdotool mouseup "$button"
}
