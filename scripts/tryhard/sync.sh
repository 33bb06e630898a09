#!/usr/bin/env bash
# The sync with the backend over thousands of seeded runs: random gains, spends and level results, also while a call is
# on its way, gains and spends of a second device on the same account between and during the calls, faults of the
# local backend at any call (refused before or after booking, cut off after booking, answered past the time-out,
# broken, repeated), answers that no balance can have and restarts at any moment, each run ended by a sound one. After
# each, no balance may be below 0, the profile, the second device and the backend must all hold the start with every
# gain and spend once, no level result may have fallen, and the sound run's answers given again must change nothing. The seeds are shared out
# among the cores, each share in a process of its own. The figures can be set:
#   SYNC_SEEDS=1000 SYNC_FIRST_SEED=1 SYNC_STEPS=40 ./tryhard sync
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

seeds=${SYNC_SEEDS:-1000}
first=${SYNC_FIRST_SEED:-1}
steps=${SYNC_STEPS:-40}
jobs=$(nproc)

build check
tests=$root/build/check/tests/wren_tests
logs=$root/build/tryhard-sync
rm -rf "$logs"
mkdir -p "$logs"

step "Syncing $seeds seeded runs of $steps steps from seed $first, in $jobs shares"
share=$(((seeds + jobs - 1) / jobs))
pids=()
for ((job = 0; job < jobs; job++)); do
    start=$((first + job * share))
    count=$((seeds - job * share < share ? seeds - job * share : share))
    ((count > 0)) || break
    WREN_SYNC_FIRST_SEED=$start WREN_SYNC_SEEDS=$count WREN_SYNC_STEPS=$steps \
        "$tests" --gtest_filter=SyncPropertyTest.EveryGainAndSpendReachesTheBackendOnce \
        >"$logs/share-$job.log" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done

# Each share prints its figures; the table adds them up.
awk '
    /^seeds [0-9]+, steps/ {
        gsub(",", ""); seeds += $2; steps += $4; gains += $6; spends += $8; results += $11; restarts += $13
        absurd += $19; calls += $21
    }
    /^changes while a call/ { gsub(",", ""); during += $9; elsewhere += $16; elsewhereDuring += $23 }
    /^  [a-z].*: [0-9]+$/ { n = split($0, parts, ": "); fault[parts[1]] += parts[n] }
    END {
        printf "\n%6s %6s %6s %6s %13s %8s %16s %7s\n", "seeds", "steps", "gains", "spends", "level results",
            "restarts", "absurd answers", "calls"
        printf "%6d %6d %6d %6d %13d %8d %16d %7d\n", seeds, steps, gains, spends, results, restarts, absurd, calls
        printf "  changes of the player while a call was on its way: %d\n", during
        printf "  changes of the second device between calls: %d, during them: %d\n", elsewhere, elsewhereDuring
        for (name in fault) printf "  fault %s: %d\n", substr(name, 3), fault[name]
    }' "$logs"/share-*.log

((failed == 0)) || fail "A run lost, doubled or invented a balance; the logs are in $logs"
step "Every gain and spend reached the backend once"
