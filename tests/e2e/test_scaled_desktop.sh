#!/usr/bin/env bash
# A 1920 x 1080 desktop at 150 % (Xft.dpi 144) with a window manager: the
# title and the battle come at the desktop's scale and fit the screen whole,
# the fields' lines are even in a screenshot, F11 fills the screen and a
# click on a cell as drawn places a vehicle there, F11 again brings the
# window back where it stood; the choice is kept in the settings file. In
# fullscreen the quit question's words are as high as the status panel's, and
# the help's page starts right under its title.
game="$1"
source "${ORVALIS_E2E_LIB:-$(dirname "$0")/lib.sh}"
export E2E_SCREEN=1920x1080
scale=1.5
[ -n "${E2E_TRACE:-}" ] && set -x

e2e_start_x
echo 'Xft.dpi: 144' | xrdb -merge
e2e_start_wm
copy=$(mktemp -d)
trap 'rm -rf "$copy"; e2e_cleanup' EXIT
game=$(e2e_private_copy "$game" "$copy")
e2e_start_game "$game" --seed 5

px() { python3 -c "print(round($1 * $scale / 15))"; }
# Waits until the window's client area is W x H; prints "X Y W H".
wait_size() {
    local i g
    for i in $(seq 1 200); do
        g=$(e2e_geometry "$1")
        [ "$(echo "$g" | awk '{print $3 "x" $4}')" = "$2" ] && { echo "$g"; return 0; }
        sleep 0.1
    done
    e2e_fail "the window stays $(e2e_geometry "$1"), not $2"
}
# The whole window, its title bar and borders included, lies on the screen.
fits() {
    local x y w h l r t b
    read -r x y w h < <(e2e_geometry "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ $((x - l)) -ge 0 ] && [ $((y - t)) -ge 0 ] && [ $((x + w + r)) -le 1920 ] &&
        [ $((y + h + b)) -le 1080 ] || e2e_fail "$2 at $x,$y ${w}x$h (frame $l $r $t $b) leaves the screen"
}
# The runs of the grid's line grey along a row (or, with -rotate 90, a column)
# of a screenshot: "start:width" each.
grey_runs() {
    convert "$E2E_SHOTS/$1.png" $2 -crop "$3" +repage -depth 8 txt:- |
        awk -F'[ ,:]+' 'NR > 1 { x = $1 + 0; grey = index($0, "#808080") > 0
            if (grey && !on) { start = x; on = 1 }
            if (!grey && on) { printf "%d:%d\n", start, x - start; on = 0 } }
            END { if (on) printf "%d:%d\n", start, x + 1 - start }'
}
# Fails unless the runs are N lines of one width with gaps within a pixel.
even() {
    local runs="$1" n="$2" what="$3"
    [ "$(echo "$runs" | wc -l)" -ge "$n" ] || e2e_fail "$what: $(echo "$runs" | wc -l) lines, not $n"
    echo "$runs" | head -n "$n" | awk -F: -v what="$what" '
        NR > 1 { gap = $1 - end; if (min == "" || gap < min) min = gap; if (gap > max) max = gap }
        { w[$2] = 1; end = $1 + $2 }
        END { n = 0; for (k in w) n++
              if (n != 1 || max - min > 1) { print what ": uneven lines or cells"; exit 1 } }' ||
        e2e_fail "$what: $(echo "$runs" | head -n "$n" | tr '\n' ' ')"
}

# ink SHOT GEOMETRY FX: the height of the rows of GEOMETRY where FX holds.
ink() {
    convert "$E2E_SHOTS/$1.png" -crop "$2" +repage -fx "$3" -depth 8 txt:- |
        awk -F'[ ,:]+' 'NR > 1 && $0 ~ /#FFFFFF|white/ { y = $2 + 0
            if (top == "") top = y; bottom = y } END { print (top == "" ? 0 : bottom - top + 1) }'
}
at() { python3 -c "print(round($1))"; }
# quit_box SHOT LEFT TOP SCALE: Esc's question over the battle whose client
# area starts at LEFT,TOP at SCALE; prints the height of its words, its own
# height, and that of the status panel's words ("指令機") in SHOT; answers No.
quit_box() {
    local s="$4" box w h words status
    status=$(ink "$1" "$(at "43 * $s")x$(at "18 * $s")+$(at "$2 + 611 * $s")+$(at "$3 + 478 * $s")" \
        'r > 0.8 && g > 0.8 && b > 0.8 ? 1 : 0')
    e2e_key "$battle" Escape
    e2e_until 10 xdotool search --onlyvisible --name '^確認$' >/dev/null || e2e_fail "Esc asked nothing"
    box=$(xdotool search --onlyvisible --name '^確認$' 2>/dev/null | head -n 1 || true)
    sleep 0.5
    import -window "$box" "$E2E_SHOTS/quit_$1.png"
    read -r _ _ w h < <(e2e_geometry "$box")
    words=$(ink "quit_$1" "${w}x$((h / 2))+0+0" 'r < 0.3 && g < 0.3 && b < 0.3 ? 1 : 0')
    e2e_key "$box" n
    e2e_until 10 bash -c "! xdotool search --onlyvisible --name '^確認$' >/dev/null" ||
        e2e_fail "N left the quit box open"
    echo "$words $h $status"
}

title=$(e2e_wait_screen ACD_Sub 30) || e2e_fail "no title window"
read -r tx ty _ _ < <(wait_size "$title" "$(px 12015)x$(px 9015)")
fits "$title" "the title"
e2e_shot scaled_title
e2e_click "$title" $(px $((7852 + 1980))) $(px $((2745 + 435)))   # start button
battle=$(e2e_wait_screen ACD_Main 10) || e2e_fail "no battle window"
read -r bx by bw bh < <(e2e_geometry "$battle")
[ "$bw" = "$(px 12135)" ] || e2e_fail "the battle is $bw wide, not $(px 12135)"
fits "$battle" "the battle"
mb=$((bh - $(px 9030)))
e2e_shot scaled_battle
# A row through the enemy field's first cells, and a column through its first column.
even "$(grey_runs scaled_battle "" "$(px 8550)x1+$((bx + $(px 180)))+$((by + mb + $(px 400)))")" 18 "columns at 150 %"
even "$(grey_runs scaled_battle "-rotate -90" "$(px 4110)x1+$((by + mb + $(px 170)))+$((1920 - bx - $(px 400) - 1))")" 8 "rows at 150 %"
windowed=$(quit_box scaled_battle "$bx" "$((by + mb))" "$scale")

# Fullscreen: the screen is the window, the battle centred on black.
e2e_key "$battle" F11
wait_size "$battle" 1920x1080 >/dev/null
for i in $(seq 1 100); do
    e2e_shot full
    [ "$(e2e_pixel full 2 540)" = "0,0,0" ] && [ "$(e2e_pixel full 1917 540)" = "0,0,0" ] && break
    sleep 0.1
done
[ "$(e2e_pixel full 2 540)" = "0,0,0" ] || e2e_fail "no black beside the fullscreen battle"
# The own field's lines, measured: a column through its left cells finds the
# rows (the own field's are the last nine lines, the last one against the
# grid's grey edge), a row through them the columns.
left=$(convert "$E2E_SHOTS/full.png" -crop 1920x1+0+540 +repage -depth 8 txt:- |
    awk -F'[ ,:]+' 'NR > 1 && !found && $0 !~ /#000000/ { print $1; found = 1 }')
rows=$(grey_runs full "-rotate -90" "1080x1+0+$((1920 - left - 40 - 1))")
ownRows=$(echo "$rows" | tail -n 9 | head -n 8)
even "$ownRows" 8 "own rows in fullscreen"
rowTop=$(echo "$ownRows" | sed -n 4p | awk -F: '{print $1 + $2}')
rowEnd=$(echo "$ownRows" | sed -n 5p | cut -d: -f1)
cols=$(grey_runs full "" "1920x1+0+$(((rowTop + rowEnd) / 2))")
even "$cols" 18 "own columns in fullscreen"
colLeft=$(echo "$cols" | sed -n 5p | awk -F: '{print $1 + $2}')
colEnd=$(echo "$cols" | sed -n 6p | cut -d: -f1)
# Column 5, row 4 of the own field: waits for the deployment to open, then
# the click places a command vehicle there (its rim turns yellow).
cx=$(((colLeft + colEnd) / 2)); cy=$(((rowTop + rowEnd) / 2))
for i in $(seq 1 50); do
    xdotool mousemove "$cx" "$cy" click 1
    e2e_shot placed
    [ "$(e2e_pixel placed $((colLeft + 1)) $((rowTop + 1)))" = "255,255,0" ] && break
    sleep 0.2
done
[ "$(e2e_pixel placed $((colLeft + 1)) $((rowTop + 1)))" = "255,255,0" ] ||
    e2e_fail "a click on cell (5, 4) as drawn placed nothing there"
grep -q '^FullScreen=1' "$copy/Pelmo.ini" || e2e_fail "the fullscreen choice is not kept"

# The quit question in fullscreen grows as the game did from the window: its
# box and its words, the words as high next to the status panel's as before.
read -r words1 box1 status1 <<<"$windowed"
top=$(convert "$E2E_SHOTS/placed.png" -crop 1x1080+960+0 +repage -depth 8 txt:- |
    awk -F'[ ,:]+' 'NR > 1 && !found && $0 !~ /#000000/ { print $2; found = 1 }')
full=$(python3 -c "print((1920 - 2 * $left) / 809)")
read -r words box status < <(quit_box full "$left" "$(at "1080 - $top - 602 * $full")" "$full")
grown() { python3 -c "exit(0 if abs($1 - $2 * $full / $scale) <= $3 else 1)"; }
grown "$box" "$box1" 3 && grown "$words" "$words1" 1 && [ "$status" -ge 10 ] &&
    python3 -c "exit(0 if abs($words - $status * $words1 / $status1) <= 1 else 1)" ||
    e2e_fail "the quit box: ${box} px high with words of $words px and the status panel's $status at $full, $box1, $words1 and $status1 at $scale"
# How to play: its page right under the box's title, no empty band above it.
e2e_key "$battle" F1
e2e_until 10 xdotool search --onlyvisible --name '^遊び方$' >/dev/null || e2e_fail "F1 showed nothing"
help=$(xdotool search --onlyvisible --name '^遊び方$' 2>/dev/null | head -n 1 || true)
sleep 0.5
import -window "$help" "$E2E_SHOTS/help.png"
page=$(convert "$E2E_SHOTS/help.png" -crop 1x400+$(($(identify -format %w "$E2E_SHOTS/help.png") / 2))+0 \
    +repage -depth 8 txt:- | awk -F'[ ,:]+' 'NR > 1 && $0 ~ /#FFFFFF|white/ { print $2; exit }' || true)
[ -n "$page" ] && [ "$page" -le "$(at "14 * $full")" ] || e2e_fail "the help's page starts $page px down"
e2e_key "$help" Escape
e2e_until 10 bash -c "! xdotool search --onlyvisible --name '^遊び方$' >/dev/null" || e2e_fail "Esc left the help open"

# F11 again: the window where it stood, at its size.
e2e_key "$battle" F11
read -r x y _ _ < <(wait_size "$battle" "${bw}x${bh}")
for i in $(seq 1 50); do
    [ "$x $y" = "$bx $by" ] && break
    sleep 0.1
    read -r x y _ _ < <(e2e_geometry "$battle")
done
[ "$x $y" = "$bx $by" ] || e2e_fail "the window came back at $x,$y, not $bx,$by"
grep -q '^FullScreen=0' "$copy/Pelmo.ini" || e2e_fail "the window choice is not kept"
echo "scaled desktop ok: title at $tx,$ty, battle ${bw}x${bh}, fullscreen click at $cx,$cy"
