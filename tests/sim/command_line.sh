#!/usr/bin/env bash
# The simulator's command line as its help tells it: every seed the help
# allows is taken, a bad argument ends with one line and status 2, and the
# number of battles fought without --battles is the default the help names.
sim="$1"
set -uo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# run STATUS ARGS...: fails unless the simulator ends with STATUS.
run() {
    local want="$1" rc=0; shift
    "$sim" "$@" >"$out" 2>&1 || rc=$?
    [ "$rc" = "$want" ] || fail "'$*' ended with $rc, not $want: $(head -c 300 "$out")"
}
run 0 --help
range=$(sed -n 's/.*--seed S .*(\([0-9]*\) to \([0-9]*\);.*/\1 \2/p' "$out")
fewest=$(sed -n 's/.*--battles N .*(\([0-9]*\) to [0-9]*;.*/\1/p' "$out")
default=$(sed -n 's/.*--battles N .*default \([0-9]*\)).*/\1/p' "$out")
[ -n "$range" ] && [ -n "$fewest" ] && [ -n "$default" ] || fail "the help names no ranges: $(cat "$out")"
for seed in $range; do
    run 0 --layout --seed "$seed"
    [ "$(wc -l <"$out")" = 7 ] || fail "--seed $seed hid $(wc -l <"$out") vehicles"
done
for bad in "--seed $(( ${range#* } + 1 ))" "--seed -1" "--seed x" "--battles $((fewest - 1))" \
           "--battles" "--bogus"; do
    run 2 $bad
    [ "$(wc -l <"$out")" = 1 ] && grep -q -- '--help' "$out" || fail "'$bad' said: $(cat "$out")"
done
run 0 --seed 5
grep -qx "battles: $default" "$out" || fail "the help's default is $default; fought: $(head -n 1 "$out")"
echo "simulator command line ok"
