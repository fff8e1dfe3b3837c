#!/usr/bin/env bash
# The Windows game as a Windows player gets it, run under Wine on our X
# server, as a player without rights to the game's folder: the zip and the
# setup program built, the executable's resources read back, the
# standard-library tests as Windows programs; the zip unpacked the way
# Windows' own extraction does into a folder the player cannot write to -
# an option kept across a restart in %APPDATA%, a battle begun, the fleet
# placed with its sound heard and a shot fired from the keyboard, the quit
# question answered No, then Yes; then the setup program run silently, the
# installed game keeping its option per player and writing nothing under
# Program Files, and the uninstaller leaving none of our files but the
# player's settings; the setup program's own pictures on its pages.
# Skipped (status 77) without the Windows cache that scripts/windows.sh builds.
root="$1"
source "$root/scripts/windows-env.sh"
if ! windows_cache_ready; then
    echo "windows: no complete Windows cache in $cache, so the Windows game is not tested;" \
         "build it once with scripts/windows.sh"
    exit 77
fi
source "$root/tests/e2e/lib.sh"
build="${ORVALIS_WINDOWS_BUILD:-$root/build-windows}"
work=$(mktemp -d)
chmod 755 "$work"
trap 'e2e_cleanup; as_player wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

zip=$("$root/scripts/windows-build.sh" 2>"$work/build.log") \
    || { tail -n 30 "$work/build.log"; e2e_fail "the Windows build failed"; }
setup="${zip%-windows-x86_64.zip}-setup.exe"
[ -f "$setup" ] || e2e_fail "no setup program beside $zip"
ctest --test-dir "$build/game" --output-on-failure || e2e_fail "the Windows tests failed under Wine"

# What Explorer shows of the executable: its icon, version and manifest.
resources=$(wrestool -l "$build/game/bin/orvalis.exe")
for type in 14 16 24; do
    grep -q -- "--type=$type " <<<"$resources" || e2e_fail "orvalis.exe lacks resource type $type: $resources"
done
wrestool -x --raw --type=16 "$build/game/bin/orvalis.exe" | tr -d '\0' | grep -q "$(basename "$zip" | cut -d- -f2)" \
    || e2e_fail "the version resource does not give the game's version"
python3 "$root/scripts/winzip.py" check "$zip" || e2e_fail "the zip's names are not marked UTF-8"

# The player: nobody's rights when the test runs as root, so that the
# unpacked folder really is read-only for the game.
as_player() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work/home" "$@"
    else
        env HOME="$work/home" "$@"
    fi
}
mkdir -p "$work/home" "$work/prefix"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$work/home" "$work/prefix"
python3 "$root/scripts/winzip.py" unpack "$zip" "$work/unzipped"
dir="$work/unzipped/orvalis"
[ -f "$dir/snd/ハズレ.WAV" ] && [ -f "$dir/img/×▲爆発[指]爆発[戦].bmp" ] || e2e_fail "names changed on unpacking"
chmod -R a-w "$work/unzipped"
audio="$work/audio.raw"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="Z:${audio//\//\\}"
e2e_start_x
openbox >/dev/null 2>&1 &
as_player wineboot --init >/dev/null 2>&1 || e2e_fail "Wine could not make its prefix"
touch "$audio"; chmod 666 "$audio"   # the player's game writes what it plays here
appdata() { find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Orvalis/Pelmo.ini' 2>/dev/null | head -n 1; }

# The game's window once its client area is WIDTH wide; prints its id.
screen() {
    local i id
    for i in $(seq 1 600); do
        for id in $(xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null); do
            [ "$(e2e_geometry "$id" | awk '{print $3}')" = "$1" ] && { echo "$id"; return 0; }
        done
        kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended (waiting for a screen $1 wide)"
        sleep 0.1
    done
    e2e_fail "no screen $1 wide"
}
keys() { xdotool key --delay 40 "$@"; }
# Waits until the pixel at X Y of the window WIN (client coordinates) has the colour R,G,B.
until_pixel() {
    local i x y
    read -r x y _ _ < <(e2e_geometry "$1")
    for i in $(seq 1 100); do
        e2e_shot wine_look
        [ "$(e2e_pixel wine_look $((x + $2)) $((y + $3)))" = "$4" ] && return 0
        sleep 0.2
    done
    return 1
}
# until_setting FILE LINE: waits until the settings file holds the line (CRLF).
until_setting() {
    local i
    for i in $(seq 1 100); do
        grep -qs $'^'"$2"$'\r$' "$1" && return 0
        sleep 0.1
    done
    e2e_fail "$1 does not hold $2: $(od -c "$1" 2>&1 | head -n 3)"
}
# Gives the window WIN the keyboard, as a player's click on it would: keys
# sent before Wine has it reach nothing.
focus_on() {
    local _
    for _ in $(seq 1 50); do
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.2
    done
    e2e_fail "the game's window never took the keyboard"
}
# The look of the sound-effects box on the title TITLE, as a screenshot NAME.
se_box() {
    local x y
    read -r x y _ _ < <(e2e_geometry "$1")
    focus_on "$1"
    e2e_shot "$2"
    e2e_region "$2" $((x + 8100 / 15)) $((y + 7125 / 15)) 11 10
}
# Ends the game from the title's quit button (the keyboard's last stop).
quit_title() {
    keys Tab Tab Tab Tab
    keys Return
    e2e_wait_exit 30 >/dev/null || e2e_fail "the title's quit button did not end the game"
}

# The unpacked folder is not the player's: SE OFF goes to %APPDATA%.
e2e_start_game as_player wine "$dir/orvalis.exe" --seed 3 --lang ja
title=$(screen 801)
unticked=$(se_box "$title" wine_title)
keys Tab space
for _ in $(seq 1 100); do [ -n "$(appdata)" ] && break; sleep 0.1; done
settings=$(appdata)
[ -n "$settings" ] || e2e_fail "SE OFF was written nowhere in %APPDATA%"
until_setting "$settings" "SE=1"
ls "$dir" | grep -qi pelmo && e2e_fail "Pelmo.ini written beside the exe in a read-only folder"
# Looked at with the keyboard gone on to the start button, as after a start.
keys shift+Tab
ticked=""
for _ in $(seq 1 50); do   # ticked, and drawn again without the focus on it
    look=$(se_box "$title" wine_ticked)
    [ "$look" = "$ticked" ] && [ "$look" != "$unticked" ] && break
    ticked="$look"
    sleep 0.2
done
[ "$ticked" != "$unticked" ] || e2e_fail "the box does not look ticked"
quit_title

# Restarted, the option is still ticked; sound effects back on, the music off,
# so that what is heard in the battle is its effects.
e2e_start_game as_player wine "$dir/orvalis.exe" --seed 3 --lang ja
title=$(screen 801)
for _ in $(seq 1 50); do [ "$(se_box "$title" wine_restarted)" = "$ticked" ] && break; sleep 0.2; done
[ "$(se_box "$title" wine_restarted)" = "$ticked" ] || e2e_fail "SE OFF is not ticked after a restart"
keys Tab space Tab space
until_setting "$settings" "SE=0"
until_setting "$settings" "BGM=1"
keys shift+Tab shift+Tab Return
: >"$audio"
battle=$(screen 809)
read -r _ _ _ h < <(e2e_geometry "$battle")
mb=$((h - 602))
own()   { echo "$((12 + $1 * 30 + 1)) $((mb + 318 + $2 * 30 + 1))"; }
enemy() { echo "$((12 + $1 * 30 + 1)) $((mb + 11 + $2 * 30 + 1))"; }
to() { local moves=(Home Prior) i; for ((i = 0; i < $1; i++)); do moves+=(Right); done
       for ((i = 0; i < $2; i++)); do moves+=(Down); done; keys "${moves[@]}"; }
# The deployment opens with the clock's first tick: Enter places once it has.
for _ in $(seq 1 20); do
    keys Return
    until_pixel "$battle" $(own 9 4) 255,255,0 && break
done
until_pixel "$battle" $(own 9 4) 255,255,0 || e2e_fail "no command vehicle placed from the keyboard"
to 0 0; keys Return Right Return
to 0 8; keys Return Right Return Right Return Right Return
until_pixel "$battle" $(own 3 8) 0,255,0 || e2e_fail "the fleet is not placed"
# Heard: the placing's effects, through SDL's disk driver (the music is off).
for _ in $(seq 1 100); do [ "$(tr -d '\0' <"$audio" | head -c 4096 | wc -c)" -gt 1000 ] && break; sleep 0.1; done
[ "$(tr -d '\0' <"$audio" | head -c 4096 | wc -c)" -gt 1000 ] || e2e_fail "placing the fleet made no sound"
# A shot: the cell at the cursor changes once it is answered.
to 18 8
read -r bx by _ _ < <(e2e_geometry "$battle")
read -r ex ey < <(enemy 18 8)
# Aimed once the cell has stopped changing (the cursor drawn on it).
aimed=""
for _ in $(seq 1 100); do
    e2e_shot wine_aimed
    look=$(e2e_region wine_aimed $((bx + ex)) $((by + ey)) 28 28)
    [ "$look" = "$aimed" ] && break
    aimed="$look"
    sleep 0.2
done
keys Return
for i in $(seq 1 100); do
    e2e_shot wine_battle
    [ "$(e2e_region wine_battle $((bx + ex)) $((by + ey)) 28 28)" != "$aimed" ] && break
    [ "$i" = 100 ] && e2e_fail "the shot at (18, 8) was not answered"
    sleep 0.2
done

# The quit question: No goes on, Yes ends the game.
keys Escape
box=$(e2e_wait_window "確認" 30) || e2e_fail "Escape asked no quit question"
e2e_shot wine_question
xdotool windowactivate --sync "$box" 2>/dev/null || true
keys Escape
for _ in $(seq 1 100); do xdotool search --onlyvisible --name '^確認$' >/dev/null 2>&1 || break; sleep 0.1; done
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "No to the quit question ended the game"
# Once the battle has the keys back (Wine hands them over a moment after the box).
for _ in $(seq 1 6); do
    xdotool windowactivate --sync "$battle" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$battle" ] || { sleep 0.5; continue; }
    keys Escape
    box=$(e2e_wait_window "確認" 5) && break
done
[ -n "$(xdotool search --onlyvisible --name '^確認$' 2>/dev/null)" ] \
    || e2e_fail "Escape asked no quit question the second time"
e2e_shot wine_question_again
xdotool windowactivate --sync "$box" 2>/dev/null || true
keys Return
for _ in $(seq 1 600); do kill -0 "$E2E_GAME_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_GAME_PID" 2>/dev/null && e2e_fail "Yes to the quit question did not end the game"
status=0
wait "$E2E_GAME_PID" || status=$?
E2E_GAME_PID=""
[ "$status" = 0 ] || e2e_fail "the game ended with status $status"

# The setup program, silently, for every user (Wine's user may do that).
rm -rf "$(dirname "$settings")"
as_player wine "$setup" /S || e2e_fail "the setup program failed"
installed="$WINEPREFIX/drive_c/Program Files/Orvalis"
[ -f "$installed/orvalis.exe" ] && [ -f "$installed/snd/ハズレ.WAV" ] || e2e_fail "nothing installed in Program Files"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvalis.lnk"
[ -f "$start_menu" ] || e2e_fail "no Start-menu entry"
as_player wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalis' >"$work/reg" 2>&1
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    grep -q "$value" "$work/reg" || e2e_fail "the installed programs list lacks $value: $(cat "$work/reg")"
done
listing() { find "$installed" -printf '%P %s %T@\n' | sort; }
before=$(listing)
for run in first second; do
    e2e_start_game as_player wine "$installed/orvalis.exe" --lang ja
    title=$(screen 801)
    if [ "$run" = first ]; then
        focus_on "$title"
        keys Tab space
        for _ in $(seq 1 100); do [ -n "$(appdata)" ] && break; sleep 0.1; done
        [ "$(appdata)" = "$settings" ] || e2e_fail "the installed game keeps no Pelmo.ini in %APPDATA%"
        until_setting "$settings" "SE=1"
        keys shift+Tab
    else
        for _ in $(seq 1 50); do [ "$(se_box "$title" wine_installed)" = "$ticked" ] && break; sleep 0.2; done
        [ "$(se_box "$title" wine_installed)" = "$ticked" ] || e2e_fail "the installed game forgot SE OFF"
    fi
    quit_title
done
[ "$(listing)" = "$before" ] ||
    e2e_fail "the installed game wrote under Program Files: $(diff <(echo "$before") <(listing) | head -n 5)"

# Uninstalled: none of our files left, the player's settings kept.
as_player wine "$installed/uninstall.exe" /S || e2e_fail "the uninstaller failed"
for _ in $(seq 1 300); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || e2e_fail "left in Program Files: $(find "$installed" | head)"
[ ! -e "$start_menu" ] || e2e_fail "the Start-menu entry is left"
[ -f "$settings" ] || e2e_fail "uninstalling took the player's settings"
# The setup program's own pictures at 96 and 144 DPI: the Welcome page's and
# the next page's header are, pixel for pixel, the ones drawn for that DPI
# (their place may cut a few bottom rows), never NSIS's own nor stretched.
sizes="welcome-100.bmp 164x314 welcome-150.bmp 246x471 welcome-200.bmp 328x628"
sizes+=" header-100.bmp 150x57 header-150.bmp 225x86 header-200.bmp 300x114 "
[ "$(cd "$build/setup" && identify -format '%f %wx%h ' welcome-*.bmp header-*.bmp)" = "$sizes" ] \
    || e2e_fail "the setup's pictures are not the sizes its pages take: $(identify "$build/setup/"*.bmp)"
# shown X Y PICTURE W H: the screen holds the top W x H of PICTURE at X Y.
shown() {
    e2e_shot setup_look
    convert "$E2E_SHOTS/setup_look.png" -crop "$4x$5+$1+$2" +repage "$work/seen.png"
    convert "$build/setup/$3" -crop "$4x$5+0+0" +repage "$work/drawn.png"
    compare -metric AE "$work/seen.png" "$work/drawn.png" null: 2>/dev/null
}
setup_pictures() {  # DPI PERCENT WELCOME_W WELCOME_H HEADER_W HEADER_H
    as_player wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    e2e_start_game as_player wine "$setup"
    local page x y
    page=$(e2e_wait_window 'Orvalis .*' 60) || e2e_fail "no setup window at $1 DPI"
    read -r x y _ _ < <(e2e_geometry "$page")
    e2e_until 30 shown "$x" "$y" "welcome-$2.bmp" "$3" "$4" || e2e_fail "not our Welcome picture at $1 DPI"
    xdotool windowactivate --sync "$page" 2>/dev/null || true
    keys Return
    e2e_until 30 shown "$x" "$y" "header-$2.bmp" "$5" "$6" || e2e_fail "not our header at $1 DPI"
    kill "$(xdotool getwindowpid "$page")"
    e2e_wait_exit 30 >/dev/null || e2e_fail "the setup program did not end"
}
setup_pictures 96 100 164 314 150 57
setup_pictures 144 150 246 456 225 83

echo "wine ok: resources, tests, the zip unpacked as Windows does, options in %APPDATA%," \
     "battle with sound, a shot, the quit question, setup, installed game, uninstall," \
     "the setup's pictures at 96 and 144 DPI"
