#!/usr/bin/env bash
# Some minutes of libFuzzer on each reader of outside data, built by clang under AddressSanitizer and UBSan. The seeds
# come from the sample content; the corpora grow in the build folder and are kept for the next run. Prints a table and
# fails on any crash, leak, hang or sanitizer report, whose input is kept beside the corpora. The time for each reader
# can be set: FUZZ_SECONDS=600 ./tryhard fuzz. Naming readers runs only those: scripts/tryhard/fuzz.sh level zip
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"
cd "$root"

seconds=${FUZZ_SECONDS:-180}
readers=(property_list level config zip backend skeleton texture font map)
(($# == 0)) || readers=("$@")
# An input that takes longer than this has hung the reader.
input_timeout=10
memory_limit_mb=2048
# A fuzzer that outlives its time by this much has hung outside any one input.
grace_seconds=120

build=$root/build/fuzz
# Reports name files and lines.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
step "Building the fuzz targets (clang)"
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset fuzz --log-level=WARNING
cmake --build "$build" --target fuzz content

work=$build/trial
seeds=$work/seeds
step "Seeds from the sample content"
/usr/bin/python3 "$root/fuzz/make_seeds.py" --content "$root/build/content" --output "$seeds"

# run_reader READER: prints "reader runs coverage crashes"
run_reader() {
    local reader=$1 corpus=$work/corpus/$1 findings=$work/findings/$1 log=$work/$1.log status=0
    mkdir -p "$corpus" "$findings"
    rm -f "$findings"/*
    timeout $((seconds + grace_seconds)) "$build/fuzzers/${reader}_fuzz" -max_total_time="$seconds" \
        -timeout=$input_timeout -rss_limit_mb=$memory_limit_mb -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$seeds/$reader" >"$log" 2>&1 || status=$?
    local runs coverage crashes
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
    crashes=$(find "$findings" -type f | wc -l)
    if ((status != 0 && crashes == 0)); then
        crashes=1
    fi
    echo "$reader ${runs:--} ${coverage:--} $crashes"
}

results=()
for reader in "${readers[@]}"; do
    [[ -x $build/fuzzers/${reader}_fuzz ]] || fail "There is no fuzz target for \"$reader\""
    step "Fuzzing: $reader for $seconds s"
    results+=("$(run_reader "$reader")")
done

printf '\n%-14s %12s %9s %8s\n' reader runs coverage crashes
failed=0
for line in "${results[@]}"; do
    read -r reader runs coverage crashes <<<"$line"
    printf '%-14s %12s %9s %8s\n' "$reader" "$runs" "$coverage" "$crashes"
    ((crashes == 0)) || failed=1
done

((failed == 0)) || fail "The fuzzers found faults; the inputs are in $work/findings and the logs in $work"
step "The fuzzers found nothing"
