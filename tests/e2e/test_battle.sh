#!/usr/bin/env bash
# A battle played with the mouse, from the title's start button to "-You Win-":
# the mouse player sees none of the keyboard's marks, until a key calls them.
game="$1"
source "${ORVALIS_E2E_LIB:-$(dirname "$0")/lib.sh}"
sim="$(dirname "$game")/orvalis-sim"
seed=3

e2e_start_x
e2e_start_game "$game" --seed "$seed"
title=$(e2e_wait_screen ACD_Sub 30) || e2e_fail "no title window"
e2e_settle title || e2e_fail "the title is not drawn"
nomarks() { [ "$(e2e_marks "$1" "$2")" = 0 ] || e2e_fail "keyboard marks on the mouse player's $1"; }
nomarks title "$title"
e2e_click "$title" $((7852 / 15 + 130)) $((2745 / 15 + 28))   # start button
battle=$(e2e_wait_screen ACD_Main 10) || e2e_fail "no battle window"
# The first tick of the computer's clock opens the deployment; by then the
# window has the battle's size, its menu bar's height included.
e2e_see deploy_prompt e2e_prompted "$battle" || e2e_fail "no deployment prompt in the message bar"
read -r _ _ w h < <(e2e_geometry "$battle")
mb=$((h - 602))   # the menu bar sits above the 809 x 602 client area
[ "$w" = 809 ] && [ "$mb" -gt 0 ] && [ "$mb" -lt 60 ] || e2e_fail "battle window is ${w}x${h}"
own()   { e2e_click "$battle" $((12 + $1 * 30 + 15)) $((mb + 318 + $2 * 30 + 15)); sleep 0.15; }
enemy() { e2e_click "$battle" $((12 + $1 * 30 + 15)) $((mb + 11 + $2 * 30 + 15)); sleep 0.15; }
# Pixel of the 3-pixel colour frame of a cell (screen coordinates).
read -r ox oy < <(e2e_origin "$battle")
ownFrame()   { echo "$((ox + 12 + $1 * 30 + 1)) $((oy + mb + 318 + $2 * 30 + 1))"; }
enemyFrame() { echo "$((ox + 12 + $1 * 30 + 1)) $((oy + mb + 11 + $2 * 30 + 1))"; }

nomarks deploy_prompt "$battle"

own 0 0; own 0 0; own 1 0; own 2 0      # three command vehicles, one refused click
own 0 8; own 1 8; own 2 8; own 3 8      # four combat vehicles
placed() { [ "$(e2e_pixel "$1" $(ownFrame 3 8))" = "0,255,0" ]; }
e2e_see deployed placed || e2e_fail "the last combat vehicle is not placed"
read -r c1 c2 < <(e2e_pixels deployed $(ownFrame 0 0) $(ownFrame 0 8))
[ "$c1" = "255,255,0" ] || e2e_fail "command vehicle cell is $c1, not yellow"
[ "$c2" = "0,255,0" ] || e2e_fail "combat vehicle cell is $c2, not green"
nomarks deployed "$battle"
# One arrow key shows the cursor on the enemy field; the next click hides it.
e2e_key "$battle" Right
marked() { [ "$(e2e_marks "$1" "$battle")" -gt 20 ]; }
e2e_see cursor_by_key marked || e2e_fail "an arrow key showed no cursor"

# The computer's layout for this seed.
mapfile -t layout < <("$sim" --layout --seed "$seed")
commands=()
for line in "${layout[@]}"; do
    set -- $line
    [ "$1" = "指" ] && commands+=("$2 $3")
done
[ ${#commands[@]} = 3 ] || e2e_fail "layout has ${#commands[@]} command vehicles"

# First turn: one command vehicle and three shots elsewhere.
others=()
for cell in "9 4" "18 8" "0 0" "10 4" "17 1"; do
    [[ " ${layout[*]} " != *" $cell "* ]] && others+=("$cell")
done
enemy ${commands[0]}
enemy ${others[0]}
enemy ${others[1]}
# Still the player's turn: the computer has not fired yet.
unfired=$(e2e_pixels deployed $(enemyFrame ${others[1]}))
answered() { [ "$(e2e_pixels "$1" $(enemyFrame ${others[1]}))" != "$unfired" ]; }
e2e_see player_turn answered || e2e_fail "the third shot is not answered"
nomarks player_turn "$battle"
read -r hit < <(e2e_pixels player_turn $(enemyFrame ${commands[0]}))
[ "$hit" = "255,255,0" ] || e2e_fail "command vehicle hit is $hit, not yellow"

# The middle of each cell of the own field.
ownCells() {
    convert "$E2E_SHOTS/$1.png" -crop 570x270+$((ox + 12))+$((oy + mb + 318)) +repage -sample 19x9 \
        -depth 8 txt:- | tail -n +2 | awk '{print $3}'
}
before=$(ownCells player_turn)
changed() { diff <(echo "$before") <(ownCells "$1") | grep -c '^>' || true; }
# The last shot of the turn; then the computer fires four, one a tick (the
# widget tests count the shots per tick: a screenshot here may come late).
enemy ${others[2]}
fired() { [ "$(changed "$1")" = 4 ]; }
e2e_see cp_turn_done fired ||
    e2e_fail "the computer's turn changed $(changed cp_turn_done) cells of the own field, not 4"

# Second turn: the second command vehicle wins at once - in the player's
# turn, which the clock's next tick opens: a click before it is refused.
box=""
for _ in $(seq 1 20); do
    enemy ${commands[1]}
    box=$(e2e_wait_window "戦闘結果" 1) && break
done
[ -n "$box" ] || e2e_fail "no result box"
e2e_shot you_win
e2e_key "$box" Return
viewer=$(e2e_wait_screen ACD_OmakeCG0A 10) || e2e_fail "no bonus viewer after the victory"
e2e_shot after_victory
echo "battle ok: deployed, computer fired, victory"
