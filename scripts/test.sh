#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a normal build, once
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the unit and golden tests once more with
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
status=0
for variant in normal sanitize thread; do
  dir=build-test-$variant
  case $variant in
    normal) options=() ;;
    sanitize) options=(-DVX_SANITIZE=ON -DVX_BUILD_BENCH=OFF) ;;
    # The threads live below the windows: the program and its end-to-end tests are left out.
    thread) options=(-DVX_SANITIZE_THREAD=ON -DVX_BUILD_BENCH=OFF -DVX_BUILD_APP=OFF) ;;
  esac
  # Line tables are all a failure's stack needs; full debug information would cost a third of the
  # compile time.
  cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "${options[@]}" >/dev/null
  cmake --build $dir -j "$jobs"
  echo "== tests ($variant build)"
  (cd $dir && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs") || status=1
done
exit $status
