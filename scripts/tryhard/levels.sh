#!/usr/bin/env bash
# Every sample level of every world played on the level screen by the test player, under the sanitizers, until it is
# won or lost, by a player who slides at random among the slides that match; the main map also by a greedy player, who
# takes the best slide of each turn. A main-map level that is lost gets a few more tries on other seeds. A level without
# an outcome within its frames, a state that does not end or a fail-safe line is a hang. Prints a table by world and
# player, with both players' figures from level 11 on, and fails on any hang or crash, on a main-map level that no try
# of the greedy player wins, on one of the first ten that the random player's first try does not win, and when from
# level 11 on the greedy player's first tries win more than 70 % of the levels, the random player's more than 25 %, or
# the levels that the greedy player wins leave more than a quarter of their turns on average (those of the random
# player more than a third).
# LEVELS_JOBS=2 sets how many runs go side by side, LEVELS_CHUNK=40 how many levels one run plays, LEVELS_SEED=0 which
# seeds the players take (another number plays every try on seeds of its own), LEVELS_TESTS the test program of a
# build that is already made, LEVELS_LOGS the folder of the logs, and LEVELS_PLAYED=1 judges the logs that are in that
# folder without playing again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

jobs=${LEVELS_JOBS:-2}
chunk=${LEVELS_CHUNK:-40}
seed=${LEVELS_SEED:-0}
# In the order of the trial's table of worlds, with their highest level number.
worlds=(Map GoldMine Nightly Forest Mountains Desert Sea Circus Clockwork Science)
last_numbers=(280 25 8 40 40 40 40 40 40 40)
tries=5
first_at_once=10
# The main-map levels after the first ten ask for thought: the first tries of each player win at most this share of
# them, and the levels that each player wins leave at most this share of their turns on average.
thought_from=11
most_won_once_greedy=0.7
most_won_once_random=0.25
most_turns_left_greedy=0.25
most_turns_left_random=0.333
# A run that takes longer than this has hung outside the game's frames.
run_timeout=3600

logs=${LEVELS_LOGS:-$root/build/tryhard-levels}
played=${LEVELS_PLAYED:-0}
tests=${LEVELS_TESTS:-}
if [[ -z $tests && $played != 1 ]]; then
    build check
    tests=$root/build/check/tests/wren_tests
fi

# run_chunk WORLD_INDEX FIRST LAST PLAYER
run_chunk() {
    local log=$logs/${worlds[$1]}-$4-$2.log status=0
    WREN_LEVELS_WORLD=$1 WREN_LEVELS_FIRST=$2 WREN_LEVELS_LAST=$3 WREN_LEVELS_TRIES=$tries WREN_LEVELS_PLAYER=$4 \
        WREN_LEVELS_SEED=$seed timeout "$run_timeout" "$tests" --gtest_filter=LevelTrial.PlaysEveryLevelOfAWorld \
        >"$log" 2>&1 || status=$?
    if ((status != 0)) && ! grep -q '^\[  FAILED  \] LevelTrial' "$log"; then
        echo "crashed with status $status" >>"$log"
    fi
}

# play_every_level: the runs of every world, their logs in $logs.
play_every_level() {
    rm -rf "$logs"
    mkdir -p "$logs"
    step "Playing every level: ${#worlds[@]} worlds and the main map once more, $jobs runs at a time, on seeds $seed"
    running=0
    runs=("0 greedy")
    for index in "${!worlds[@]}"; do
        runs+=("$index random")
    done
    for run in "${runs[@]}"; do
        read -r index player <<<"$run"
        for ((first = 1; first <= last_numbers[index]; first += chunk)); do
            if ((running >= jobs)); then
                wait -n || true
                running=$((running - 1))
            fi
            run_chunk "$index" "$first" $((first + chunk - 1)) "$player" &
            running=$((running + 1))
        done
    done
    wait
}

((played == 1)) || play_every_level
cat "$logs"/*.log | sed -n 's/^levels try: //p' >"$logs/tries.txt"
cat "$logs"/*.log | sed -n 's/^levels count: //p' >"$logs/counts.txt"

# figures WORLD FROM: levels, won at the first try, won within the tries, lost, hangs, the mean moves left on a win and
# the mean share of its turns that a won level leaves, of the levels numbered FROM and above.
figures() {
    awk -v world="$1" -v from="$2" '
        $1 == world && $2 >= from {
            seen[$2] = 1
            if ($4 == "won") { if (!($2 in won)) { won[$2] = $3; left += $6; share += $7 ? $6 / $7 : 0; wins++ } }
            else if ($4 == "hang") hung[$2] = 1
        }
        END {
            for (level in seen) {
                levels++
                if (level in won) { within++; if (won[level] == 1) once++ }
                else if (!(level in hung)) lost++
            }
            printf "%d %d %d %d %d %s %s\n", levels, once, within, lost, length(hung),
                wins ? sprintf("%.1f", left / wins) : "-", wins ? sprintf("%.3f", share / wins) : "-"
        }' "$logs/tries.txt"
}

failed=0
row_format='%-16s %7s %9s %9s %5s %6s %8s %11s %12s\n'
printf "\n$row_format" world levels 'won once' "won in $tries" lost hangs crashes 'moves left' 'turns left'
for world in Map/greedy "${worlds[@]}"; do
    read -r levels won_once won_within lost hangs mean share < <(figures "$world" 1)
    expected=$(awk -v world="$world" '$1 == world { total += $2 } END { print total + 0 }' "$logs/counts.txt")
    crashes=$((expected > levels ? expected - levels : 0))
    printf "$row_format" "$world" "$levels" "$won_once" "$won_within" "$lost" "$hangs" "$crashes" "$mean" "$share"
    ((hangs == 0 && crashes == 0 && expected > 0)) || failed=1
done
for world in Map/greedy Map; do
    read -r levels won_once won_within lost _ mean share < <(figures "$world" "$thought_from")
    printf "$row_format" "$world from $thought_from" "$levels" "$won_once" "$won_within" "$lost" - - "$mean" "$share"
done
# too_easy WORLD MOST_WON_ONCE MOST_TURNS_LEFT: what was too easy for that player from level $thought_from on.
too_easy() {
    local levels won_once share
    read -r levels won_once _ _ _ _ share < <(figures "$1" "$thought_from")
    awk -v levels="$levels" -v once="$won_once" -v share="$share" -v most_once="$2" -v most_left="$3" '
        BEGIN {
            if (levels == 0 || once > most_once * levels)
                printf " Its first tries won %d of %d levels, more than %g of them.", once, levels, most_once
            if (share != "-" && share > most_left)
                printf " The levels that it won left %s of their turns on average, more than %g.", share, most_left
        }'
}
for player in greedy random; do
    if [[ $player == greedy ]]; then
        easy=$(too_easy Map/greedy "$most_won_once_greedy" "$most_turns_left_greedy")
    else
        easy=$(too_easy Map "$most_won_once_random" "$most_turns_left_random")
    fi
    if [[ -n $easy ]]; then
        printf '\nFrom main-map level %s on, the levels were too easy for the %s player:%s\n' "$thought_from" \
            "$player" "$easy"
        failed=1
    fi
done

if grep -lE 'Sanitizer|runtime error|crashed with status' "$logs"/*.log >"$logs/crashed.txt"; then
    printf '\nRuns that crashed: %s\n' "$(xargs -n1 basename <"$logs/crashed.txt" | tr '\n' ' ')"
    failed=1
fi
hung=$(awk '$4 == "hang" { printf "%s %s try %s: %s\n", $1, $2, $3, substr($0, index($0, $8)) }' "$logs/tries.txt")
if [[ -n $hung ]]; then
    printf '\nHangs:\n%s\n' "$hung"
    failed=1
fi
unwon=$(awk '$1 == "Map/greedy" { seen[$2] = 1; if ($4 == "won") won[$2] = 1 }
    END { for (level in seen) if (!(level in won)) print level }' "$logs/tries.txt" | sort -n | tr '\n' ' ')
if [[ -n $unwon ]]; then
    printf '\nMain-map levels that no try of the greedy player won: %s\n' "$unwon"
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
