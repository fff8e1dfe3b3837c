#!/usr/bin/env bash
# The game opens its title window; a second start brings it forward,
# minimized or not, and ends at once; the title comes back where the battle
# stood; the quit button ends the game.
game="$1"
source "${ORVALIS_E2E_LIB:-$(dirname "$0")/lib.sh}"

e2e_start_x
e2e_start_game "$game"
win=$(e2e_wait_window "Orvalis" 30) || e2e_fail "no window captioned Orvalis"
read -r x y w h < <(e2e_geometry "$win")
[ "$w" = 801 ] && [ "$h" = 601 ] || e2e_fail "client area is ${w}x${h}, not 801x601"
e2e_settle title || e2e_fail "the title is not drawn"

# One game at a time: a second start ends with status 0 and the first comes
# to the front, from behind another window and from minimized.
e2e_start_wm
xmessage -geometry 600x400+0+0 "in front" &
other=$!
e2e_until 10 bash -c '[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = xmessage ]' ||
    e2e_fail "another window did not come to the front"
for how in behind minimized; do
    [ "$how" = minimized ] && xdotool windowminimize --sync "$win"
    start=$(date +%s%N)
    rc=0; timeout 10 "$game" >/dev/null 2>&1 || rc=$?
    [ "$rc" = 0 ] || e2e_fail "a second start ($how) ended with status $rc"
    e2e_until 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $win ]" ||
        e2e_fail "the game did not come forward from $how"
    echo "second start ($how): game in front after $((($(date +%s%N) - start) / 1000000)) ms"
    [ "$(pgrep -c -f "^$game")" = 1 ] || e2e_fail "$(pgrep -c -f "^$game") games run"
    xdotool windowactivate --sync "$(xdotool search --name '^xmessage$' | head -n 1)" 2>/dev/null || true
done
kill "$other"
# A game that crashed leaves nothing that stops the next one.
kill -KILL "$E2E_GAME_PID"
wait "$E2E_GAME_PID" 2>/dev/null || true
e2e_start_game "$game"
win=$(e2e_wait_window "Orvalis" 30) || e2e_fail "no game after one that crashed"
e2e_settle title_again || e2e_fail "the title is not drawn after a crash"

# Title -> battle -> title with the window manager's frame around: the
# title, hidden while the battle was taken elsewhere, comes back where the
# battle stands, and nothing creeps by the frame.
for trip in 1 2; do
    xdotool windowactivate --sync "$win" key Return
    e2e_wait_screen ACD_Main 10 >/dev/null || e2e_fail "no battle (trip $trip)"
    if [ "$trip" = 2 ]; then
        xdotool windowmove --sync "$win" 200 150
        : >"$E2E_HOME_FILE"   # the new home of every screen
    fi
    read -r bx by _ _ < <(e2e_geometry "$win")
    xdotool key F10 Right Return
    e2e_wait_screen ACD_Sub 10 >/dev/null || e2e_fail "no title (trip $trip)"
    read -r tx ty _ _ < <(e2e_geometry "$win")
    [ "$tx,$ty" = "$bx,$by" ] || e2e_fail "the title came back at $tx,$ty, the battle stood at $bx,$by"
done

# The quit button (Command2: 7845, 8265, 3975, 660 twips) ends the program.
e2e_click "$win" $((7845 / 15 + 40)) $((8265 / 15 + 20))
rc=$(e2e_wait_exit 10) || e2e_fail "the game did not end after the quit button"
[ "$rc" = 0 ] || e2e_fail "the game ended with status $rc"
echo "title window ok: ${w}x${h} at $x,$y"
