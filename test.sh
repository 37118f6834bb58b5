#!/bin/sh
# Installs what is missing, builds, and runs every test: plain, sanitized, and the fuzzers.
set -eu
cd "$(dirname "$0")"
scripts/install.sh libgtest-dev libbenchmark-dev libx11-dev xvfb xdotool clang libclang-rt-dev

# check FOLDER CMAKE-OPTION...
check() {
    folder=$1
    shift
    cmake -B "$folder" "$@"
    cmake --build "$folder" -j "$(nproc)"
    ctest --test-dir "$folder" -j "$(nproc)" --output-on-failure --no-tests=error --timeout 600
}

export ASAN_OPTIONS=detect_leaks=0 # the game keeps its memory until it ends
check build
check build-sanitize -DKVISTRA_SANITIZE=ON
check build-fuzz -DKVISTRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
