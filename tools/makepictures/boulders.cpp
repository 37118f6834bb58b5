#include "tools/makepictures/boulders.h"

namespace
{

constexpr int SIZE = 256;

// A flat face: it falls away from the viewer by `slope` for every step from the peak.
struct Facet {
    Point slope;
    double depth;
};

struct Boulder {
    Path outline;    // clockwise and convex
    double rounding; // of the edges between facets
    double moss;     // 0 to 1
    Colour granite;
    uint32_t seed;
};

// Where the stone comes closest to the viewer.
constexpr Point PEAK = {130, 160};

// A steep facet from every edge of the outline, and flatter ones cut across the front.
std::vector<Facet> cutFacets(const Boulder &boulder)
{
    std::vector<Facet> facets;
    Point previous = boulder.outline.back();
    for (const Point corner : boulder.outline) {
        const Point edge = corner - previous;
        const Point outward = Point{edge.y, -edge.x} * (1 / length(edge));
        const double distance = outward.x * (corner.x - PEAK.x) + outward.y * (corner.y - PEAK.y);
        facets.push_back({outward * 2.6, distance * 2.6});
        previous = corner;
    }
    Dice dice = {boulder.seed};
    for (int cut = 0; cut < 7; cut++) {
        const double steepness = cut % 3 == 0 ? 0.35 : 0.9;
        const Point slope = direction(cut * 42 - 30 + roll(dice, -14, 14)) * steepness;
        facets.push_back({slope, 72 + 50 * steepness * steepness + roll(dice, -5, 5)});
    }
    return facets;
}

// How far the stone stands out toward the viewer; negative outside its outline.
double relief(const Boulder &boulder, const std::vector<Facet> &facets, Point p)
{
    const Point warp = {fractal(p * 0.022, 3, boulder.seed), fractal(p * 0.022, 3, 70)};
    const Point offset = p - PEAK + (warp - Point{0.5, 0.5}) * 15;
    double height = 1000;
    for (const Facet &facet : facets) {
        const double plane = facet.depth - facet.slope.x * offset.x - facet.slope.y * offset.y;
        const double nearness = saturate(1 - std::fabs(plane - height) / boulder.rounding);
        height = std::min(height, plane) - nearness * nearness * boulder.rounding / 4;
    }
    return height + 3 * fractal(p * 0.07, 3, boulder.seed + 20);
}

// The unlit colour: grained granite with cracks, lichen, and moss on top and at the foot.
Colour surface(const Boulder &boulder, Point p, double upward)
{
    const uint32_t seed = boulder.seed;
    Colour colour = boulder.granite * (0.72 + 0.28 * noise(p * 0.45, seed) +
                                       0.28 * fractal({p.x / 22, p.y / 48}, 3, seed + 1));
    const double lichen = fractal(p * 0.06, 4, seed + 2);
    colour = mix(colour, {194, 204, 172}, 0.75 * ease(0.62, 0.66, lichen));
    colour = mix(colour, {70, 70, 66}, 0.45 * ease(0.32, 0.25, lichen));
    const double crack = std::fabs(fractal({p.x / 90, p.y / 170}, 4, seed + 3) - 0.5);
    colour =
        colour * (1 - 0.55 * ease(0.009, 0.002, crack) * ease(0.35, 0.6, noise(p * 0.018, seed)));
    const double damp = boulder.moss * upward + 0.36 * ease(205, 262, p.y);
    const Colour moss = mix({62, 94, 36}, {136, 160, 62}, fractal(p * 0.2, 2, seed));
    return mix(colour, moss,
               ease(0.78, 0.92, damp + fractal(p * 0.04, 4, seed + 4) + 0.14 * noise(p * 0.4, 1)));
}

// Draws a boulder from its relief.
Canvas drawBoulder(const Boulder &boulder)
{
    const std::vector<Facet> facets = cutFacets(boulder);
    Canvas canvas = blankCanvas(SIZE, SIZE);
    paint(canvas, extent(canvas), [&](Point p) {
        const double height = relief(boulder, facets, p);
        if (height <= 0)
            return Pixel{};
        const double right = height - relief(boulder, facets, p + Point{1, 0});
        const double up = height - relief(boulder, facets, p - Point{0, 1});
        const double norm = std::sqrt(right * right + up * up + 1);
        const double sun = saturate((0.66 * right + 0.56 * up + 0.5) / norm);
        const Colour lit = surface(boulder, p, up / norm) * (1 - 0.25 * ease(205, SIZE, p.y));
        return coat(
            {lit.r * (0.46 + 0.76 * sun), lit.g * (0.49 + 0.71 * sun), lit.b * (0.54 + 0.6 * sun)},
            height / 2);
    });
    return canvas;
}

} // namespace

Canvas drawGreyBoulder()
{
    const Path outline = {{44, 400}, {4, 200},  {22, 92},   {72, 26},
                          {168, 8},  {222, 58}, {252, 200}, {222, 400}};
    return drawBoulder({outline, 4, 0.1, {160, 160, 156}, 31});
}

Canvas drawMossyBoulder()
{
    const Path outline = {{50, 400}, {2, 200},   {20, 104},  {76, 52},
                          {160, 56}, {226, 112}, {254, 204}, {214, 400}};
    return drawBoulder({outline, 13, 0.56, {172, 156, 146}, 58});
}
