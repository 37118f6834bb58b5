#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install.sh
cmake -B build-play -DKVISTRA_TESTS=OFF
cmake --build build-play -j "$(nproc)" --target kvistra vidpick
cd build-play/run
[ -f gfx.cfg ] || ./vidpick
exec ./kvistra
