#!/usr/bin/env bash
# Three cleared opponents in the settings file show the bonus button; the
# bonus menu opens both viewers and comes back, and its exit leads to the title.
game="$1"
source "${ORVALIS_E2E_LIB:-$(dirname "$0")/lib.sh}"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
bin=$(e2e_private_copy "$game" "$work/app")
printf '[Sound]\r\nBGM=1\r\n[CLR]\r\nCH0=1\r\nCH1=1\r\nCH2=1\r\n' > "$work/app/Pelmo.ini"

e2e_start_x
e2e_start_game "$bin"
title=$(e2e_wait_screen ACD_Sub 30) || e2e_fail "no title window"
e2e_settle bonus_title || e2e_fail "the title is not drawn"

# The bonus button (7845, 6195, 3975, 660 twips) opens the bonus menu.
e2e_click "$title" $((7845 / 15 + 130)) $((6195 / 15 + 22))
menu=$(e2e_wait_screen ACD_OmakeMode 10) || e2e_fail "the bonus button opened nothing"
e2e_settle bonus_menu || e2e_fail "the bonus menu is not drawn"

# Element 0 opens viewer A; a click on it returns to the menu.
e2e_click "$menu" $((615 / 15 + 60)) $((1350 / 15 + 45))
viewerA=$(e2e_wait_screen ACD_OmakeCG0A 10) || e2e_fail "no viewer A"
e2e_settle bonus_viewer_a || e2e_fail "viewer A is not drawn"
e2e_click "$viewerA" 400 300
menu=$(e2e_wait_screen ACD_OmakeMode 10) || e2e_fail "viewer A did not return"

# Element 2 opens viewer C; a click shows its second picture, another returns.
e2e_click "$menu" $((5280 / 15 + 27)) $((1350 / 15 + 45))
viewerC=$(e2e_wait_screen ACD_OmakeCG0C 10) || e2e_fail "no viewer C"
# Its first picture scrolls in; the second one stands still.
read -r vx vy _ _ < <(e2e_geometry "$viewerC")
drawn() { [ "$(convert "$E2E_SHOTS/$1.png" -crop 200x200+$((vx + 100))+$((vy + 100)) -format %k info:)" -gt 1 ]; }
e2e_see bonus_viewer_c drawn || e2e_fail "viewer C shows nothing"
e2e_click "$viewerC" 400 300
e2e_settle bonus_viewer_c2 || e2e_fail "viewer C did not change to its second picture"
[ "$(e2e_region bonus_viewer_c $((vx + 100)) $((vy + 100)) 200 200)" != \
  "$(e2e_region bonus_viewer_c2 $((vx + 100)) $((vy + 100)) 200 200)" ] \
    || e2e_fail "viewer C did not change to its second picture"
e2e_click "$viewerC" 400 300
menu=$(e2e_wait_screen ACD_OmakeMode 10) || e2e_fail "viewer C did not return"

# Exit: back to the title, bonus button still there.
e2e_click "$menu" $((9600 / 15 + 66)) $((7920 / 15 + 22))
back=$(e2e_wait_screen ACD_Sub 10) || e2e_fail "exit did not lead anywhere"
[ "$back" = "$title" ] || e2e_fail "exit did not return to the title screen"
e2e_settle bonus_back_to_title || e2e_fail "the title is not drawn again"
echo "bonus mode ok"
