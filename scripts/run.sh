#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_BUILD_BENCH=OFF -DVX_BUILD_TESTS=OFF >/dev/null
cmake --build build
if [ -x build/host/vastrode ]; then
  exec build/host/vastrode "$@"
fi
echo "The resident program was not built (is Qt 6 installed?)." >&2
exit 1
