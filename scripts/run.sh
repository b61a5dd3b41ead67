#!/usr/bin/env bash
# Installs what is missing, builds Namrix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNAMRIX_BUILD_TESTS=OFF -DNAMRIX_BUILD_BENCH=OFF
cmake --build build --target namrix -j"$(nproc)"
exec build/src/app/namrix "$@"
