#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and starts it. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target escape -j "$(nproc)"
exec "$root/build/release/app/escape" "$@"
