#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all; exits non-zero when one of them failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DGAME_TESTS=OFF -DGAME_BENCH=ON >/dev/null
cmake --build "$root/build/bench" -j "$(nproc)"
failed=()
for b in "$root"/build/bench/bench/bench_*; do
    if [ -x "$b" ] && ! "$b" "$@"; then
        failed+=("$(basename "$b")")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
