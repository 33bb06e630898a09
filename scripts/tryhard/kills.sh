#!/usr/bin/env bash
# The game killed with SIGKILL at random moments while it saves, then saving onto a full disk. A seeded stream of the
# player's changes, each saved as the game saves it, runs once to its end to record what the save folder holds after
# every step, with every version of a file that a step wrote; then the same stream runs again and again and is killed
# at a random moment, in the start of the game (level packs and first saves) or in the stream. After each kill every
# file of the save folder must hold its content from before or after the step that the kill cut, or a whole version
# that the step wrote on the way; then the game restarts on what was left, and must hold the player's balances, lives,
# boosters and credited purchases as before that step or as after it. The full disk is a limit on the size of the files that the process may
# write (RLIMIT_FSIZE, which needs no privileges): each save past it must fail, say so and leave the old file whole,
# and the first save after the limit is lifted must go through, and the next retry must write what was kept. Prints
# two tables and fails on any damaged file, a failure taken for success, a loss or a restart that fails. The figures
# can be set:
#   KILLS=500 KILLS_SEED=1 KILLS_STEPS=120 KILLS_FULL_DISK_LIMITS="0 1500" ./tryhard kills
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

kills=${KILLS:-500}
seed=${KILLS_SEED:-1}
steps=${KILLS_STEPS:-120}
limits=${KILLS_FULL_DISK_LIMITS:-0 1500}
# Another configured build folder may stand in for the tests' preset.
build_folder=${KILLS_BUILD:-check}

build "$build_folder"
tests=$root/build/$build_folder/tests/wren_tests
logs=$root/build/tryhard-kills
rm -rf "$logs"
mkdir -p "$logs"
failed=0

step "Killing the game $kills times while it saves ($steps steps to a run, seed $seed)"
WREN_KILLS=$kills WREN_KILLS_SEED=$seed WREN_KILLS_STEPS=$steps WREN_KILLS_EVIDENCE=$logs/evidence \
    "$tests" --gtest_filter=SaveKillsTrial.Kills >"$logs/kills.log" 2>&1 || failed=1
figures=$(sed -n 's/^kills table: //p' "$logs/kills.log")
[[ -n $figures ]] || figures="- - - - - - - - - - - -"
read -r done checked old new between damaged losses in_start drafts partial restarts restarts_failed <<<"$figures"
printf '\n%6s %13s %10s %10s %8s %8s %7s   %8s %7s %8s %9s %7s\n' kills 'files checked' 'old state' 'new state' \
    between damaged losses 'in start' drafts partials restarts 'failed'
printf '%6s %13s %10s %10s %8s %8s %7s   %8s %7s %8s %9s %7s\n' "$done" "$checked" "$old" "$new" "$between" \
    "$damaged" "$losses" "$in_start" "$drafts" "$partial" "$restarts" "$restarts_failed"
sed -n 's/^kills: \(the sample content changed [0-9]* times.*\)/  \1/p' "$logs/kills.log"
sed -n 's/^kills: \([0-9]* in the start.*\)/  kills by where they fell: \1/p' "$logs/kills.log"
cat <<'NOTE'
  between: a whole version of the file that the step which was cut wrote before its last one; damaged: any other
  content; losses: restarts that found the balances, lives, boosters or credited purchases neither as before the
  step that was cut nor as after it (a start cut short must give what a whole start gives)
  in start: kills in the start of the game; drafts: unfinished drafts of a save, which the game never reads and
  takes away at its next start; partials: pictures that the host had not finished downloading; failed: restarts on
  what a kill left that failed
NOTE

step "Saving onto a full disk"
printf '\n%12s %12s %11s %16s %8s %8s %17s %7s %9s %12s\n' 'file limit' 'failed saves' 'kept whole' \
    'changed anyway' written damaged 'taken for success' drafts partials 'saved again'
for limit in $limits; do
    WREN_FULL_DISK=$limit WREN_KILLS_SEED=$seed WREN_KILLS_STEPS=$steps \
        "$tests" --gtest_filter=SaveKillsTrial.FullDisk >"$logs/full-disk-$limit.log" 2>&1 || failed=1
    figures=$(sed -n 's/^full disk table: //p' "$logs/full-disk-$limit.log")
    [[ -n $figures ]] || figures="$limit - - - - - - - - -"
    read -r bytes failed_saves kept changed written damaged_files success drafts partial again <<<"$figures"
    printf '%12s %12s %11s %16s %8s %8s %17s %7s %9s %12s\n' "$bytes" "$failed_saves" "$kept" "$changed" \
        "$written" "$damaged_files" "$success" "$drafts" "$partial" "$again"
done

((failed == 0)) || fail "Saves were damaged or failed unseen; the logs are in $logs"
step "Every save survived its kill and the full disk"
