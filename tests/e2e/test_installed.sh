#!/usr/bin/env bash
# The game installed into a prefix of its own (read-only for the player) and
# started from another folder: its desktop files validate, its options go to
# the player's own settings file and are kept across a restart, nothing is
# written under the prefix; no usable home folder still lets it run; an
# incomplete data folder stops it with the file named.
game="$1"
source "${ORVALIS_E2E_LIB:-$(dirname "$0")/lib.sh}"
build="$(cd "$(dirname "$game")/.." && pwd)"
work=$(mktemp -d)
trap 'e2e_cleanup; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/p"
cmake --install "$build" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install failed"

# The desktop's own checkers.
id=org.orvalis.Orvalis
desktop-file-validate "$prefix/share/applications/$id.desktop" || e2e_fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    e2e_fail "metainfo does not validate: $(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"
for px in 16 32 48 64 128 256; do
    size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${px}x${px}/apps/$id.png") ||
        e2e_fail "no ${px}px icon"
    [ "$size" = "${px}x${px}" ] || e2e_fail "the ${px}px icon is $size"
done
gzip -t "$prefix/share/man/man6/orvalis.6.gz" || e2e_fail "man page is not gzip"
for helper in orvalis-sim orvalis-assetgen orvalis-bench; do
    [ -z "$(find "$prefix" -name "$helper")" ] || e2e_fail "$helper was installed"
done

# The player: nobody's rights when the test runs as root, so that a
# read-only prefix really is read-only for the game.
as_player() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=65534 --regid=65534 --clear-groups env "$@"
    else
        env "$@"
    fi
}
mkdir -p "$work/home" "$work/xdg" "$work/elsewhere"
[ "$(id -u)" = 0 ] && chown 65534:65534 "$work/home" "$work/xdg" "$work/elsewhere"
chmod -R a-w "$prefix"
listing() { find "$prefix" -printf '%P %s %T@ %m\n' | sort | md5sum; }
before=$(listing)

box_x=$((8100 / 15)); box_y=$((7125 / 15))   # CheckSE
settings="$work/xdg/orvalis/Pelmo.ini"
e2e_start_x
start_installed() {   # extra env assignments...
    (cd "$work/elsewhere" && as_player "$@" "$prefix/games/orvalis" 2>>"$work/stderr") &
    E2E_GAME_PID=$!
}
start_installed HOME="$work/home" XDG_CONFIG_HOME="$work/xdg"
title=$(e2e_wait_window "Orvalis" 30) || e2e_fail "the installed game shows no window: $(cat "$work/stderr")"
read -r ox oy _ _ < <(e2e_geometry "$title")
box() { e2e_region "$1" $((ox + box_x)) $((oy + box_y)) 11 10; }
e2e_settle installed_before || e2e_fail "the title is not drawn"
unticked=$(box installed_before)
looks_ticked() { [ "$(box "$1")" != "$unticked" ]; }
e2e_click "$title" $((box_x + 5)) $((box_y + 5))
e2e_until 10 grep -q '^SE=1' "$settings" 2>/dev/null ||
    e2e_fail "SE=1 not written to $settings: $(cat "$work/stderr")"
e2e_settle installed_ticked looks_ticked || e2e_fail "the box does not look ticked"
ticked=$(box installed_ticked)
e2e_click "$title" $((7845 / 15 + 40)) $((8265 / 15 + 20))   # quit
rc=$(e2e_wait_exit 10) || e2e_fail "quit did not end the game"
[ "$rc" = 0 ] || e2e_fail "the game ended with status $rc"

start_installed HOME="$work/home" XDG_CONFIG_HOME="$work/xdg"
title=$(e2e_wait_window "Orvalis" 30) || e2e_fail "no window after the restart"
read -r ox oy _ _ < <(e2e_geometry "$title")
e2e_settle installed_restarted || e2e_fail "the title is not drawn after the restart"
[ "$(box installed_restarted)" = "$ticked" ] || e2e_fail "SE OFF is not ticked after the restart"
e2e_click "$title" $((7845 / 15 + 40)) $((8265 / 15 + 20))
e2e_wait_exit 10 >/dev/null || e2e_fail "quit did not end the game"
[ "$(listing)" = "$before" ] || e2e_fail "something under the prefix changed"
[ -z "$(find "$work/elsewhere" -mindepth 1)" ] || e2e_fail "the game wrote into its working folder"
if grep -q warning "$work/stderr"; then e2e_fail "warnings with a good home: $(cat "$work/stderr")"; fi

# No home folder to keep settings in: the option still applies, one warning.
: > "$work/stderr"
start_installed -u XDG_CONFIG_HOME HOME=/nonexistent/home
title=$(e2e_wait_window "Orvalis" 30) || e2e_fail "no window without a home"
read -r ox oy _ _ < <(e2e_geometry "$title")
# Three clicks, each seen before the next: ticked, unticked, ticked.
e2e_settle installed_homeless || e2e_fail "the title is not drawn without a home"
is_ticked() { [ "$(box "$1")" = "$ticked" ]; }
is_unticked() { [ "$(box "$1")" = "$unticked" ]; }
for look in is_ticked is_unticked is_ticked; do
    e2e_click "$title" $((box_x + 5)) $((box_y + 5))
    e2e_settle installed_homeless "$look" || e2e_fail "the option does not apply without a home"
done
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended without a home"
[ "$(grep -c 'warning' "$work/stderr")" = 1 ] || e2e_fail "expected one warning: $(cat "$work/stderr")"
grep -q "options are not saved" "$work/stderr" || e2e_fail "unclear warning: $(cat "$work/stderr")"
e2e_click "$title" $((7845 / 15 + 40)) $((8265 / 15 + 20))
e2e_wait_exit 10 >/dev/null || e2e_fail "quit did not end the game"

# An incomplete data folder: the same error as ever, naming the file.
cp -a "$prefix" "$work/q" && chmod -R u+w "$work/q"
rm "$work/q/share/games/orvalis/img/Stage1-FG_E.bmp"
: > "$work/stderr"
(cd "$work/elsewhere" && as_player HOME="$work/home" "$work/q/games/orvalis" --lang en 2>>"$work/stderr") &
E2E_GAME_PID=$!
title=$(e2e_wait_window "Orvalis" 30) || e2e_fail "no window with an incomplete data folder"
e2e_click "$title" $((7852 / 15 + 130)) $((2745 / 15 + 28))
box=$(e2e_wait_window "Orvalis: error" 10) || e2e_fail "no error box for the missing picture"
e2e_key "$box" Return
rc=$(e2e_wait_exit 10) || e2e_fail "the game did not end after the error"
[ "$rc" != 0 ] || e2e_fail "the game ended with status 0 after the error"
grep -q "share/games/orvalis/img/Stage1-FG_E.bmp: the file is missing" "$work/stderr" ||
    e2e_fail "the error does not name the file: $(cat "$work/stderr")"
# A portable folder the player cannot write to: the options go to the
# player's own settings file, which starts as the copy beside the game.
ro="$work/ro"
mkdir -p "$ro"
cp -a "$prefix/share/games/orvalis/img" "$prefix/share/games/orvalis/snd" "$prefix/games/orvalis" "$ro/"
printf '[CLR]\nCH0=1\n' >"$ro/Pelmo.ini"
chmod -R a-w "$ro"
rm -rf "$work/xdg/orvalis"
: > "$work/stderr"
(cd "$work/elsewhere" && as_player HOME="$work/home" XDG_CONFIG_HOME="$work/xdg" "$ro/orvalis" 2>>"$work/stderr") &
E2E_GAME_PID=$!
title=$(e2e_wait_window "Orvalis" 30) || e2e_fail "the read-only portable game shows no window"
for _ in $(seq 1 100); do
    e2e_click "$title" $((box_x + 5)) $((box_y + 5))
    for _ in $(seq 1 20); do grep -qs '^SE=1' "$settings" && break 2; sleep 0.1; done
done
grep -q '^SE=1' "$settings" 2>/dev/null ||
    e2e_fail "a read-only portable folder kept SE=1 nowhere: $(cat "$work/stderr")"
grep -q '^CH0=1' "$settings" || e2e_fail "the player's file lost the progress beside the game"
[ "$(cat "$ro/Pelmo.ini")" = "$(printf '[CLR]\nCH0=1')" ] || e2e_fail "the read-only copy changed"
if grep -q warning "$work/stderr"; then e2e_fail "warned with a place to keep options: $(cat "$work/stderr")"; fi
e2e_click "$title" $((7845 / 15 + 40)) $((8265 / 15 + 20))
e2e_wait_exit 10 >/dev/null || e2e_fail "quit did not end the game"
echo "installed game ok"
