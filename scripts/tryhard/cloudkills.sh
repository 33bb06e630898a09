#!/usr/bin/env bash
# The signed-in game killed at random moments of its sync with the local backend, each start a process of its own with
# a cheat file that adds gold and diamonds: most kills at one of a run's own moments (the profile or the amounts still
# to push written, a call reaching the backend, a call booked whose answer is held back), the others by SIGKILL after
# a random delay. Whenever the profile and the backend agree they must hold the start with every credit once; after
# the last kill a sound run, and then the profile's file and the backend's accounts file must both hold it. Prints the
# kills by moment and a table, and fails on a balance lost, doubled or invented, or a run that failed. The figures can
# be set:
#   CLOUD_KILLS=100 CLOUD_KILLS_SEED=1 ./tryhard cloudkills
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

kills=${CLOUD_KILLS:-100}
seed=${CLOUD_KILLS_SEED:-1}
# Another configured build folder may stand in for the tests' preset.
build_folder=${CLOUD_KILLS_BUILD:-check}

build "$build_folder"
tests=$root/build/$build_folder/tests/wren_tests
logs=$root/build/tryhard-cloudkills
rm -rf "$logs"
mkdir -p "$logs"
failed=0

step "Killing the signed-in game $kills times in its sync (seed $seed)"
WREN_CLOUD_KILLS=$kills WREN_CLOUD_KILLS_SEED=$seed \
    "$tests" --gtest_filter=CloudKillsTrial.Kills >"$logs/kills.log" 2>&1 || failed=1
sed -n 's/^cloud kills reference: /  reference run: /p; s/^cloud kills moment: /  /p' "$logs/kills.log"
figures=$(sed -n 's/^cloud kills table: //p' "$logs/kills.log")
[[ -n $figures ]] || figures="- - - - - - - - - - - - - -"
read -r done runs timed unkilled failed_runs grants faults checks cut gold diamonds backend_gold backend_diamonds \
    seconds <<<"$figures"
printf '\n%6s %6s %6s %9s %12s %7s %7s %7s %5s %12s %12s %8s\n' kills runs timed unkilled 'failed runs' grants \
    faults checks cut 'profile G/D' 'backend G/D' seconds
printf '%6s %6s %6s %9s %12s %7s %7s %7s %5s %12s %12s %8s\n' "$done" "$runs" "$timed" "$unkilled" "$failed_runs" \
    "$grants" "$faults" "$checks" "$cut" "$gold/$diamonds" "$backend_gold/$backend_diamonds" "$seconds"
cat <<'NOTE'
  runs: processes started, the sign-in and the sound run included; timed: kills from outside after a delay;
  unkilled: runs that ended before their moment came; grants: gold and diamonds added on the backend between runs;
  faults: times both sides agreed on balances that the credits do not explain; checks: such times; cut: credits cut
  by a kill, settled at the next check
NOTE

((failed == 0)) || fail "A kill lost, doubled or invented a balance; the log is in $logs"
step "Every credit reached both sides once"
