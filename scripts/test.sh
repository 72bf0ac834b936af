#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a normal build and
# once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
status=0
for variant in normal sanitize; do
  dir=build-test-$variant
  sanitize=OFF
  [ $variant = sanitize ] && sanitize=ON
  bench=ON; [ $variant = sanitize ] && bench=OFF
  cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_SANITIZE=$sanitize -DVX_BUILD_BENCH=$bench >/dev/null
  cmake --build $dir -j "$jobs"
  echo "== tests ($variant build)"
  (cd $dir && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs") || status=1
done
exit $status
