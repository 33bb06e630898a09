#!/usr/bin/env bash
# Every sample level of every world played on the level screen by the test player, under the sanitizers, until it is
# won or lost; a main-map level that is lost gets a few more tries on other seeds. A level without an outcome within
# its frames, a state that does not end or a fail-safe line is a hang. Prints a table by world and fails on any hang or
# crash, on a main-map level that no try wins, and on one of the first ten that the first try does not win.
# LEVELS_JOBS=2 sets how many runs go side by side, LEVELS_CHUNK=40 how many levels one run plays, LEVELS_TESTS the
# test program of a build that is already made, and LEVELS_LOGS the folder of the logs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

jobs=${LEVELS_JOBS:-2}
chunk=${LEVELS_CHUNK:-40}
# In the order of the trial's table of worlds, with their highest level number.
worlds=(Map GoldMine Nightly Forest Mountains Desert Sea Circus Clockwork Science)
last_numbers=(280 25 8 40 40 40 40 40 40 40)
tries=3
first_at_once=10
# A run that takes longer than this has hung outside the game's frames.
run_timeout=3600

tests=${LEVELS_TESTS:-}
if [[ -z $tests ]]; then
    build check
    tests=$root/build/check/tests/wren_tests
fi
logs=${LEVELS_LOGS:-$root/build/tryhard-levels}
rm -rf "$logs"
mkdir -p "$logs"

# run_chunk WORLD_INDEX FIRST LAST
run_chunk() {
    local log=$logs/${worlds[$1]}-$2.log status=0
    WREN_LEVELS_WORLD=$1 WREN_LEVELS_FIRST=$2 WREN_LEVELS_LAST=$3 WREN_LEVELS_TRIES=$tries \
        timeout "$run_timeout" "$tests" --gtest_filter=LevelTrial.PlaysEveryLevelOfAWorld >"$log" 2>&1 || status=$?
    if ((status != 0)) && ! grep -q '^\[  FAILED  \] LevelTrial' "$log"; then
        echo "crashed with status $status" >>"$log"
    fi
}

step "Playing every level: ${#worlds[@]} worlds, $jobs runs at a time"
running=0
for index in "${!worlds[@]}"; do
    for ((first = 1; first <= last_numbers[index]; first += chunk)); do
        if ((running >= jobs)); then
            wait -n || true
            running=$((running - 1))
        fi
        run_chunk "$index" "$first" $((first + chunk - 1)) &
        running=$((running + 1))
    done
done
wait

cat "$logs"/*.log | sed -n 's/^levels try: //p' >"$logs/tries.txt"
cat "$logs"/*.log | sed -n 's/^levels count: //p' >"$logs/counts.txt"

failed=0
printf '\n%-10s %7s %9s %9s %5s %6s %8s %11s\n' world levels 'won once' "won in $tries" lost hangs crashes 'moves left'
for world in "${worlds[@]}"; do
    read -r levels won_once won_within lost hangs mean < <(awk -v world="$world" '
        $1 == world {
            seen[$2] = 1
            if ($4 == "won") { if (!($2 in won)) { won[$2] = $3; left += $6; wins++ } }
            else if ($4 == "hang") hung[$2] = 1
        }
        END {
            for (level in seen) {
                levels++
                if (level in won) { within++; if (won[level] == 1) once++ }
                else if (!(level in hung)) lost++
            }
            printf "%d %d %d %d %d %s\n", levels, once, within, lost, length(hung), wins ? sprintf("%.1f", left / wins) : "-"
        }' "$logs/tries.txt")
    expected=$(awk -v world="$world" '$1 == world { total += $2 } END { print total + 0 }' "$logs/counts.txt")
    crashes=$((expected > levels ? expected - levels : 0))
    printf '%-10s %7s %9s %9s %5s %6s %8s %11s\n' "$world" "$levels" "$won_once" "$won_within" "$lost" "$hangs" \
        "$crashes" "$mean"
    ((hangs == 0 && crashes == 0 && expected > 0)) || failed=1
done

if grep -lE 'Sanitizer|runtime error|crashed with status' "$logs"/*.log >"$logs/crashed.txt"; then
    printf '\nRuns that crashed: %s\n' "$(xargs -n1 basename <"$logs/crashed.txt" | tr '\n' ' ')"
    failed=1
fi
hung=$(awk '$4 == "hang" { printf "%s %s try %s: %s\n", $1, $2, $3, substr($0, index($0, $7)) }' "$logs/tries.txt")
if [[ -n $hung ]]; then
    printf '\nHangs:\n%s\n' "$hung"
    failed=1
fi
unwon=$(awk '$1 == "Map" { seen[$2] = 1; if ($4 == "won") won[$2] = 1 }
    END { for (level in seen) if (!(level in won)) print level }' "$logs/tries.txt" | sort -n | tr '\n' ' ')
if [[ -n $unwon ]]; then
    printf '\nMain-map levels that no try won: %s\n' "$unwon"
    failed=1
fi
late=$(awk -v most="$first_at_once" '$1 == "Map" && $2 <= most && $3 == 1 && $4 != "won" { print $2 }' \
    "$logs/tries.txt" | sort -n | tr '\n' ' ')
if [[ -n $late ]]; then
    printf '\nOf the first %s main-map levels, the first try did not win: %s\n' "$first_at_once" "$late"
    failed=1
fi

((failed == 0)) || fail "Not every level played to its outcome as it should; the logs are in $logs"
step "Every level played to an outcome"
