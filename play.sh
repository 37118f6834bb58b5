#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install.sh
cmake -B build-play -DKVISTRA_TESTS=OFF
cmake --build build-play -j "$(nproc)" --target kvistra vidpick
cd build-play/run
# vidpick stores a choice before it tests it; gfx.ok is the choice that passed the test.
if ! cmp -s gfx.cfg gfx.ok; then
    rm -f gfx.ok
    ./vidpick
    cp gfx.cfg gfx.ok
fi
exec ./kvistra
