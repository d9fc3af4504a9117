#!/usr/bin/env bash
# Installs what is missing, then builds everything with sanitizers and warnings as errors and runs
# every test, once with clang and once with GCC, so that code whose meaning depends on the compiler
# cannot pass. Fails when either build or either suite fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# build NAME DIR C++ C [CMAKE OPTIONS...]: configure and build; only warnings and errors are shown.
build() {
    local name=$1 dir=$2 cxx=$3 cc=$4
    shift 4
    echo "== $name: build"
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
          -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
          -DGAME_WERROR=ON -DGAME_SANITIZE=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" -- --quiet
}

# suite NAME DIR: runs the tests and keeps ctest's closing line for the summary.
summary=()
failed=0
passed_total=0
failed_total=0
suite() {
    local name=$1 dir=$2 status=0
    echo "== $name: test"
    (cd "$dir" && ctest --output-on-failure -j "$jobs") >"$dir/ctest.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        # Everything but the lines of tests that started and passed: the failures with their output.
        grep -v -E '^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed ' "$dir/ctest.log" || true
        failed=1
    fi
    local closing
    closing=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$dir/ctest.log" || true)
    summary+=("$name: ${closing:-ctest failed ($status)}")
    if [[ $closing =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        failed_total=$((failed_total + BASH_REMATCH[1]))
        passed_total=$((passed_total + BASH_REMATCH[2] - BASH_REMATCH[1]))
    fi
}

# The fuzz targets need clang's libFuzzer: they are built and run with clang only.
build clang "$root/build/test" clang++ clang -DGAME_FUZZ=ON
suite clang "$root/build/test"
build gcc "$root/build/test-gcc" g++ gcc
suite gcc "$root/build/test-gcc"

printf '== %s\n' "${summary[@]}"
# One closing line over both suites.
echo "tests: $passed_total passed, $failed_total failed"
exit "$failed"
