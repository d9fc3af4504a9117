#!/usr/bin/env bash
# Writes a picture of every room view, close-up and inner view of every shipped level and of every
# shell page, drawn headless as a player first sees each, to one folder (default: build/pictures):
#   [JOBS=N] [LEVEL=id] ./scripts/pictures.sh [FOLDER]
# LEVEL=4 writes only level 4's views.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/pictures}")
"$root/scripts/deps.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S "$root" -B "$root/build/pictures-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$root/build/pictures-build" -j "${JOBS:-$(nproc)}" --target app_tests -- --quiet
mkdir -p "$out"
filter='*ViewChecks*:*PageChecks*'
[ -n "${LEVEL:-}" ] && filter="*ViewChecks*/Game${LEVEL}"
ESCAPE_VIEW_PICTURES="$out" "$root/build/pictures-build/tests/app_tests" --gtest_filter="$filter" \
    >/dev/null || echo "some views fail their checks (the pictures are written all the same)" >&2
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
