#!/usr/bin/env bash
# The real program in a real window, each case on a display of its own (Xvfb), with its own
# storage folder and no message boxes. Usage: WindowTest.sh <case> <tavvix> <output folder>
#   intro1  screen 1280x1024 (scale 1): reaches the intro, shots of the intro and of a practice
#           game with a tile dropped on the board; closing the window then exits 0
#   intro3  screen 1280x1600 (scale 3): reaches the intro, shot of it
#   fatal   a game tree without its English texts: exit 1 with the fatal line on stderr
set -uo pipefail
case_=$1; program=$2; out=$3
game_dir=$(dirname "$program")
work=$(mktemp -d); pid=0
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER
export TAVVIX_STORAGE_DIR=$work/storage TAVVIX_NO_DIALOGS=1 TAVVIX_TRACE=1
# No leak check of the whole program in the sanitizer build: the system libraries SDL loads and
# unloads leave blocks whose module is gone at exit, which no suppression can name; our own code is
# leak-checked by the tests that run it in process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; echo "--- stdout"; tail -20 "$work/stdout"; echo "--- stderr"; tail -20 "$work/stderr"; exit 1; }

# Waits up to $2 seconds for the text $1 in the program's output.
wait_for() {
    for _ in $(seq $(( $2 * 10 ))); do
        grep -qF -- "$1" "$work/stdout" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The window's id and geometry: X Y WIDTH HEIGHT.
window() { xdotool search --sync --onlyvisible --name '^Tavvix$' | head -1; }
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Screen pixels of a point of the 682 x 1024 design area, in a window that letterboxes it.
point() {
    read -r x y w h <<<"$(geometry "$win")"
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v px="$1" -v py="$2" 'BEGIN {
        c = w / 682; if (h / 1024 < c) c = h / 1024
        printf "%d %d", x + (w - 682 * c) / 2 + px * c, y + (h - 1024 * c) / 2 + py * c }'
}

shot() { import -window "$win" "$out/$1" || fail "no screenshot $1"; echo "wrote $out/$1"; }

start() { "$program" >"$work/stdout" 2>"$work/stderr" & pid=$!; }

run_intro() {
    start
    wait_for "--- First frame of the game ---" 30 || fail "the game did not start"
    win=$(window); [ -n "$win" ] || fail "no window"
    sleep 2  # the intro's fade-in
    shot "$1"
}

case $case_ in
intro1 | intro3)
    # Again, inside a display of its own.
    screen=1280x1024; [ "$case_" = intro3 ] && screen=1280x1600
    xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "in-$case_" "$program" "$out" || exit 1
    ;;
in-intro1)
    run_intro window-intro.png
    read -r px py <<<"$(point 342 627)"; xdotool mousemove "$px" "$py" click 1; sleep 1.5
    read -r fx fy <<<"$(point 107 841)"; read -r tx ty <<<"$(point 340 452)"
    xdotool mousemove "$fx" "$fy" mousedown 1; sleep 0.2
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(( fx + (tx - fx) * step / 8 )) $(( fy + (ty - fy) * step / 8 )); sleep 0.05
    done
    xdotool mouseup 1; sleep 1
    shot window-practice-tile.png
    "$(dirname "$0")/close_window.py" "$win" || fail "cannot ask the window to close"
    wait "$pid"; status=$?; pid=0
    [ "$status" -eq 0 ] || fail "closing the window exited $status"
    ! grep -q "FATAL" "$work/stdout" "$work/stderr" || fail "a fatal line"
    # Only the system's sound and display libraries may speak there (no sound card, no session).
    ! grep -v -e "^ALSA lib " -e "XDG_RUNTIME_DIR" "$work/stderr" | grep -q . || fail "the game wrote to stderr"
    ;;
in-intro3)
    run_intro window-intro-scale3.png
    grep -q "textures/2x/" "$work/stdout" || fail "the 2x textures were not chosen"
    ;;
fatal)
    cp -r "$game_dir" "$work/game"
    rm "$work/game/assetsPlatformSpecific/data/locale/en-US/localization.xml"
    # the program's own status: xvfb-run answers 5 when its cleanup trips, whatever the program did
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '"$0"; echo $? >"$1"' "$work/game/tavvix" "$work/status" \
        >"$work/stdout" 2>"$work/stderr"
    status=$(cat "$work/status" 2>/dev/null || echo none)
    [ "$status" = 1 ] || fail "exit status $status, not 1"
    grep -q "FATAL ERROR start-up (modules): .*en-US/localization.xml" "$work/stderr" || fail "no fatal line"
    ;;
*) echo "unknown case $case_"; exit 2 ;;
esac
echo "ok"
