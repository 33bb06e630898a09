#!/usr/bin/env bash
# A million frames of random input over many seeds, half of the runs from a new profile and half from a far-advanced
# one, each in a process of its own under the sanitizers; then a loop of trips from the map into a level and back that
# counts the live objects at every return to the map. Prints a table and fails on any crash, sanitizer report, hang or
# growth. Every seed plays the same game each time; other seeds, frames and trips can be asked for:
#     MONKEY_FIRST_SEED=1 MONKEY_SEEDS=40 MONKEY_FRAMES=25000 MONKEY_TRIPS=30 ./tryhard monkey
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

first_seed=${MONKEY_FIRST_SEED:-1}
seeds=${MONKEY_SEEDS:-40}
frames_per_seed=${MONKEY_FRAMES:-25000}
trips=${MONKEY_TRIPS:-30}
# Trips before this one may still fill caches. From it on a cache may still fill once, which raises the count of live
# objects a little for good; a leak raises it in both halves of the remaining trips.
settled_trip=3
# A run that takes longer than this has hung outside the game's frames.
run_timeout=1800

build check
tests=$root/build/check/tests/wren_tests
logs=$root/build/tryhard-monkey
rm -rf "$logs"
mkdir -p "$logs"

# run_seed SEED ADVANCED: prints "seed profile frames screens dialogs hangs missing-assets crashed"; a run whose game
# does not reach the map and open its settings at the end counts one hang more.
run_seed() {
    local seed=$1 advanced=$2 log=$logs/seed-$1.log status=0
    WREN_MONKEY_SEED=$seed WREN_MONKEY_FRAMES=$frames_per_seed WREN_MONKEY_ADVANCED=$advanced \
        timeout "$run_timeout" "$tests" --gtest_filter=MonkeyTrial.OneSeed >"$log" 2>&1 || status=$?
    local figures crashed=0
    figures=$(sed -n 's/^monkey run: //p' "$log")
    # A failed expectation exits with 1 and is counted among the hangs; a signal, a time-out or a sanitizer's report is
    # a crash.
    if ((status > 1)) || grep -qE 'Sanitizer|runtime error' "$log" || [[ -z $figures ]]; then
        crashed=1
    fi
    if [[ -z $figures ]]; then
        figures="$seed $( ((advanced)) && echo advanced || echo new) - - - - -"
    fi
    echo "$figures $crashed"
}

step "Random input: $seeds seeds of $frames_per_seed frames"
results=()
for ((seed = first_seed; seed < first_seed + seeds; ++seed)); do
    results+=("$(run_seed "$seed" $((seed % 2 == 0)))")
done

step "Trips from the map into a level and back: $trips"
trip_status=0
WREN_MONKEY_TRIPS=$trips timeout "$run_timeout" "$tests" --gtest_filter=MonkeyTrial.MapLevelMapTrips \
    >"$logs/trips.log" 2>&1 || trip_status=$?
mapfile -t live < <(sed -n 's/^monkey trip: [0-9]* //p' "$logs/trips.log")

printf '\n%-6s %-9s %9s %8s %8s %6s %8s %8s\n' seed profile frames screens dialogs hangs assets crashed
failed=0
total_frames=0
total_hangs=0
total_crashes=0
for line in "${results[@]}"; do
    read -r seed start frames screens dialogs hangs missing crashed <<<"$line"
    printf '%-6s %-9s %9s %8s %8s %6s %8s %8s\n' "$seed" "$start" "$frames" "$screens" "$dialogs" "$hangs" "$missing" \
        "$crashed"
    [[ $frames =~ ^[0-9]+$ ]] && total_frames=$((total_frames + frames))
    [[ $hangs =~ ^[0-9]+$ ]] && total_hangs=$((total_hangs + hangs))
    total_crashes=$((total_crashes + crashed))
    if [[ $hangs != 0 || $crashed != 0 || $missing != 0 ]]; then
        failed=1
    fi
done
printf '%-16s %9s %17s %6s %8s %8s\n' all "$total_frames" '' "$total_hangs" '' "$total_crashes"

first=none settled=none middle=none last=none
count=${#live[@]}
if ((count >= settled_trip)); then
    middle_trip=$(((settled_trip + count) / 2))
    first=${live[0]} settled=${live[settled_trip - 1]} middle=${live[middle_trip - 1]} last=${live[count - 1]}
fi
printf '\nlive objects at the returns to the map: first %s, trip %s %s, trip %s %s, last (trip %s) %s\n' \
    "$first" "$settled_trip" "$settled" "${middle_trip:-none}" "$middle" "$count" "$last"
if ((trip_status != 0)) || grep -qE 'Sanitizer|runtime error' "$logs/trips.log" || ((count != trips)); then
    printf 'The trips did not all come back; see %s\n' "$logs/trips.log"
    failed=1
elif ((middle > settled && last > middle)); then
    printf 'The live objects grew by %s from trip %s on\n' $((last - settled)) "$settled_trip"
    failed=1
fi

((failed == 0)) || fail "The monkey found faults; the logs are in $logs"
step "The monkey found nothing"
