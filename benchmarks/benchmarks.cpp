// The start-up tables, one frame of the view, the making of each map and its path searches.
#include "game/minne.h"
#include "game/run.h"
#include "game/search.h"
#include "terrain/paths.h"
#include "tools/toolkit.h"
#include "view/viewtables.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <vector>

static void startuptables(benchmark::State &state)
{
    for (auto _ : state) {
        inittreeangle(treeangle);
        initbildoff(bildoff);
        initallrikt(allrikt, sin1024x1280, cos1024x1280);
    }
}
BENCHMARK(startuptables)->Unit(benchmark::kMillisecond);

// Turning round in the middle of the map.
static void frame(benchmark::State &state)
{
    makestoredmap(int(state.range(0)));
    const POINT eye = {4000, 4000, int(mapheight[250][250] + melangd)};
    int heading = 0;
    for (auto _ : state)
        drawscene(eye, runstate().rikt, heading = wrapangle(heading + 37));
}
BENCHMARK(frame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

static void mapmaking(benchmark::State &state)
{
    for (auto _ : state)
        makestoredmap(int(state.range(0)));
}
BENCHMARK(mapmaking)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// A path across the whole map.
static void pathsearch(benchmark::State &state)
{
    makestoredmap(int(state.range(0)));
    for (auto _ : state) {
        std::vector<unsigned char> ground(colormap1, colormap1 + WIDTH * WIDTH);
        makepath(mapheight[0], ground.data(), pm, 40, 150, 440, 330, pathrecord(0));
    }
}
BENCHMARK(pathsearch)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    std::filesystem::current_path(RUN_DIR);
    startheadless();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
