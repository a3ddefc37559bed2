# Sourced by install_test.sh and package_test.sh: what an installation holds
# and how the installed game is run and checked as a player would.

# The files an installation holds, below its root, sorted; the program in
# /usr/BIN_DIR, its sound module in /usr/LIB_DIR/kuvaro.
installed_files() {
    local app_id=$1 bin_dir=$2 lib_dir=$3
    {
        echo "/usr/$bin_dir/kuvaro"
        echo "/usr/$lib_dir/kuvaro/kuvaro-sound.so"
        for picture in bool1 bool2 bool3 pole next demo exit about ProgramIcon; do
            echo "/usr/share/kuvaro/$picture.bmp"
        done
        echo "/usr/share/applications/$app_id.desktop"
        echo "/usr/share/metainfo/$app_id.metainfo.xml"
        for side in 16 32 48 64 128 256; do
            echo "/usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
        done
        echo /usr/share/man/man6/kuvaro.6.gz
        echo /usr/share/doc/kuvaro/copyright
        echo /usr/share/doc/kuvaro/changelog.gz
    } | sort
}

# Each icon is a PNG whose width and height are those its folder names.
check_icon_sizes() {
    local root=$1 app_id=$2 side icon header
    for side in 16 32 48 64 128 256; do
        icon=$root/usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png
        # The PNG signature, then the IHDR chunk: width and height, 4 bytes each.
        header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
        [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
        [ $((16#${header:32:8})) -eq "$side" ] && [ $((16#${header:40:8})) -eq "$side" ] ||
            fail "$icon is not $side x $side"
    done
}

# desktop-file-validate prints nothing for a clean entry; appstreamcli marks
# errors E: and warnings W: (pedantic notes P: and hints I: are allowed).
validate_desktop_files() {
    local root=$1 app_id=$2 report
    report=$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1) ||
        fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    report=$(appstreamcli validate --no-net --pedantic --no-color \
        "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) || fail "appstreamcli: $report"
    if grep -qE '^[EW]:' <<<"$report"; then
        fail "appstreamcli: $report"
    fi
    # The menu shows the game's name and comment in the player's language.
    grep -q '^GenericName\[de\]=Denkspiel$' "$root/usr/share/applications/$app_id.desktop" ||
        fail "the installed entry has no German generic name"
    grep -q '^Comment\[fr\]=.' "$root/usr/share/applications/$app_id.desktop" ||
        fail "the installed entry has no French comment"
    echo "$report"
}

GAME_PID=
GAME_STATUS=
WINDOW_HAS_ICON=

stop_game() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    GAME_PID=
    return 0
}

# The one visible top-level window named Kuvaro that is square: the main
# window. An error box at start-up (captioned kuvaro, after the program file)
# keeps the main window from showing.
find_main_window() {
    local window geometry width height
    for window in $(xdotool search --onlyvisible --name '^Kuvaro$' 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$window")
        width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
        height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
        if [ "$width" -eq "$height" ] && [ "$width" -ge 200 ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# Waits up to 20 s for the main window of the game started as GAME_PID and
# prints it; fails at once if the game ends first.
wait_for_main_window() {
    local window
    for _ in $(seq 1 200); do
        window=$(find_main_window) && echo "$window" && return 0
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Runs the desktop entry's Exec line as nobody with the given home, from its
# work/ folder, with bin_dir first on the PATH and share_dir first among the
# data folders (where the icon theme is looked for); waits for the main
# window, checks that it is alone, clicks the Exit ball and sets GAME_STATUS.
run_installed_game() {
    local desktop=$1 home=$2 bin_dir=$3 share_dir=$4 exec_line window windows
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -n "$exec_line" ] || fail "no Exec line in $desktop"
    runuser -u nobody -- env -i HOME="$home" PATH="$bin_dir:/usr/bin:/bin" DISPLAY="$DISPLAY" \
        XDG_DATA_DIRS="$share_dir:/usr/local/share:/usr/share" LANG=C.UTF-8 \
        sh -c "cd \"\$HOME/work\" && exec $exec_line" \
        >"$home/../game.out" 2>"$home/../game.err" &
    GAME_PID=$!

    window=$(wait_for_main_window) || window=
    if [ -z "$window" ]; then
        cat "$home/../game.err" >&2
        fail "the main window did not show (an error box?)"
    fi
    sleep 1  # lets the first frames come through
    windows=$(xdotool search --onlyvisible --name '^[Kk]uvaro$' 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "$windows windows of the game are showing (an error box?)"
    # The desktop matches an X11 window to its entry by the window's class.
    local wm_class wanted_class
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\(.*\)"/\1/p')
    wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    [ "$wm_class" = "$wanted_class" ] ||
        fail "the window's class '$wm_class' is not the entry's StartupWMClass '$wanted_class'"
    WINDOW_HAS_ICON=no
    local icon_property
    icon_property=$(xprop -id "$window" _NET_WM_ICON 2>&1 || true)
    [[ "$icon_property" == *"Icon ("* ]] && WINDOW_HAS_ICON=yes
    echo "window $window: class $wm_class, icon $WINDOW_HAS_ICON"

    click_exit_ball "$window"
    GAME_STATUS=0
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        fail "the Exit ball did not end the game"
    fi
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=
    if [ -s "$home/../game.err" ]; then
        echo "--- the game's stderr"
        cat "$home/../game.err"
    fi
}

# The Exit ball lies at the bottom right of the board; in the starting view
# its near face shows at these fractions of the square client area.
click_exit_ball() {
    local window=$1 geometry width x y
    geometry=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    x=$((width * EXIT_BALL_X_PERMILLE / 1000))
    y=$((width * EXIT_BALL_Y_PERMILLE / 1000))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}
EXIT_BALL_X_PERMILLE=780
EXIT_BALL_Y_PERMILLE=838

# The results file laid down on the first start: eight empty rows, the
# player's own, in the player's data folder.
check_seeded_results() {
    local home=$1 results
    results=$home/.local/share/kuvaro/stat.txt
    [ -f "$results" ] || fail "no results file at $results"
    [ "$(od -An -c "$results" | tr -d ' \n')" = "$(printf ',,,,\r\n%.0s' 1 2 3 4 5 6 7 8 |
        od -An -c | tr -d ' \n')" ] || fail "$results does not hold eight empty rows"
    [ "$(stat -c %U "$results")" = nobody ] || fail "$results is not the player's"
}

# Runs the installed program as nobody with the given home on the private
# audio server (scripts/pulse.sh, started "shared"), presses Space (a turn,
# never refused) a few times and checks that the server's sink played sound.
check_installed_game_sounds() {
    local program=$1 home=$2 window recording peak
    recording=$home/../monitor.raw
    parec --device="$KUVARO_TEST_SINK.monitor" --format=s16le --channels=1 --rate=44100 \
        --raw >"$recording" &
    local parec_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$recording" ] && break
        sleep 0.1
    done
    runuser -u nobody -- env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
        PULSE_SERVER="$PULSE_SERVER" LANG=C.UTF-8 \
        sh -c "cd \"\$HOME/work\" && exec \"$program\"" \
        >"$home/../sound-game.out" 2>"$home/../sound-game.err" &
    GAME_PID=$!
    window=$(wait_for_main_window) || fail "the main window did not show for the sound check"
    # The sound output opens after the first frame; Space a few times, as real
    # key presses to the focused window.
    sleep 1
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for _ in 1 2 3 4 5; do
        xdotool key space 2>/dev/null || true
        sleep 0.3
    done
    kill "$parec_pid" 2>/dev/null
    wait "$parec_pid" 2>/dev/null || true
    stop_game
    peak=$(od -An -v -td2 -w2 "$recording" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v }
        END { print m + 0 }')
    echo "sound check: peak sample $peak of 32767 on the sink's monitor"
    [ "$peak" -gt 1000 ] || {
        cat "$home/../sound-game.err" >&2
        fail "the installed game played no sound"
    }
}
