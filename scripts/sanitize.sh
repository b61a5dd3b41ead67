#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of its
# own (build-sanitize, or the folder given) and runs every test there. Any sanitizer report, a leak
# included, fails the run. The package check is left out: it packages the program, it does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build-sanitize}"
jobs="$(nproc)"
suppressions="$PWD/sanitizers/lsan.supp"

# Debug keeps the toolkit's own bounds checks (Q_ASSERT in its inline containers) switched on as
# well, and stack traces exact.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug \
    -DNAMRIX_SANITIZE=ON -DNAMRIX_WERROR=ON -DNAMRIX_BUILD_BENCH=OFF -DNAMRIX_BUILD_TESTS=ON
cmake --build "$build_dir" -j"$jobs"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"

start=$SECONDS
ctest --test-dir "$build_dir" --output-on-failure -j"$jobs" -LE packaging
echo "sanitize: every test passed under AddressSanitizer and UndefinedBehaviorSanitizer" \
    "in $((SECONDS - start)) s"
