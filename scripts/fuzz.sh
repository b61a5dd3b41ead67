#!/usr/bin/env bash
# A bounded fuzzing run: builds the libFuzzer binaries with clang in their own build folder and
# fuzzes each target in turn for a fixed time, starting from a copy of its committed corpus.
#
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET] [BUILD_FOLDER] [TARGET...]
#
# Defaults: 60 seconds, build-fuzz, every target. New inputs and any crashing input stay in
# BUILD_FOLDER/fuzz-runs/<target>/ and are never committed by this script: a crash found there
# belongs in fuzz/corpus/<target>/ once the fault is fixed, so that the replay test keeps it fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build_dir="${2:-build-fuzz}"
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(text_fuzz page_fuzz page_writer_fuzz request_url_fuzz answer_fuzz cookie_jar_fuzz
        shortlist_fuzz shortlist_import_fuzz)
fi

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNAMRIX_FUZZ=ON -DNAMRIX_WERROR=ON -DNAMRIX_BUILD_TESTS=OFF -DNAMRIX_BUILD_BENCH=OFF
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

# Reports stop the run; leaks count as faults too.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The longest input worth trying: the answer must reach past the 8 KiB the <meta> scan reads, and a
# page past some of the writer's limits.
max_len_of() {
    case "$1" in
    answer_fuzz) echo 12288 ;;
    page_writer_fuzz) echo 8192 ;;
    request_url_fuzz) echo 1024 ;;
    *) echo 4096 ;;
    esac
}

runs_dir="$(realpath -m "$build_dir")/fuzz-runs"
failed=()
summary=()
for target in "${targets[@]}"; do
    run_dir="$runs_dir/$target"
    rm -rf "$run_dir"
    mkdir -p "$run_dir/corpus" "$run_dir/artifacts"
    cp fuzz/corpus/"$target"/* "$run_dir/corpus/"
    seeds=$(find "$run_dir/corpus" -type f | wc -l)

    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -use_value_profile=1
        -max_len="$(max_len_of "$target")" -print_final_stats=1
        -artifact_prefix="$run_dir/artifacts/")
    if [ -f "fuzz/$target.dict" ]; then
        options+=(-dict="fuzz/$target.dict")
    fi

    echo "fuzz: $target for $seconds s"
    status=clean
    if ! "$build_dir/fuzz/$target" "${options[@]}" "$run_dir/corpus" >"$run_dir/log" 2>&1; then
        status=FAILED
        failed+=("$target")
        tail -n 60 "$run_dir/log"
        echo "fuzz: $target failed; what it kept is in $run_dir/artifacts/:"
        ls -1 "$run_dir/artifacts/"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run_dir/log" | tail -n 1)
    found=$(($(find "$run_dir/corpus" -type f | wc -l) - seeds))
    summary+=("$(printf '%-18s %12s executions %6s new inputs  %s' "$target" "${runs:-?}" "$found" "$status")")
done

echo
echo "fuzz: $seconds s per target; logs, new inputs and crashing inputs in $runs_dir/"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz: failed: ${failed[*]}"
    exit 1
fi
