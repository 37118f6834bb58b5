/*
 * Builds repeatable randomness and smooth noise on one integer hash. Dice advance a state with
 * each roll, so the order of calls matters there, whereas speckle hashes a position and gives the
 * same value whenever it is asked. noise blends the speckles at the corners of a grid cell, and
 * fractal adds up layers of noise.
 */
#include "tools/makepictures/numeric.h"

#include <algorithm>
#include <cmath>

namespace
{

// Spreads every input bit over the whole word.
uint32_t scramble(uint32_t bits)
{
    bits = (bits ^ (bits >> 15)) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 13)) * 0x6C8E9CF5u;
    return bits ^ (bits >> 16);
}

// The sine from its power series, after reducing the angle to half a turn either way.
double sine(double degrees)
{
    // Turns 270 degrees into -90, for example, so that the short series below stays accurate.
    const double x = (degrees - 360 * std::floor(degrees / 360 + 0.5)) * 0.017453292519943295;
    double term = x;
    double sum = x;
    for (int n = 2; n < 16; n += 2) {
        term *= -x * x / (n * (n + 1));
        sum += term;
    }
    return sum;
}

} // namespace

double length(Point p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

Point direction(double degrees)
{
    // The cosine is the sine a quarter turn ahead. The minus makes 90 degrees point up the screen.
    return {sine(degrees + 90), -sine(degrees)};
}

double saturate(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

double ease(double from, double to, double value)
{
    // The ends must differ. Falling ranges work because both signs flip: ease(130, 0, 65) has t =
    // 0.5.
    const double t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

double roll(Dice &dice, double low, double high)
{
    dice.state += 0x3C6EF373u;
    return low + (high - low) * (scramble(dice.state) / 4294967296.0);
}

Point scatter(Dice &dice, Point radii)
{
    const Point way = direction(roll(dice, 0, 360));
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    const double reach = std::sqrt(roll(dice, 0, 1));
    return Point{way.x * radii.x, way.y * radii.y} * reach;
}

double speckle(int x, int y, uint32_t seed)
{
    // Hashing the column before adding the row keeps x and y from cancelling out in regular
    // patterns.
    const uint32_t column = scramble(static_cast<uint32_t>(x) + seed * 0x51ED270Bu);
    return scramble(column + static_cast<uint32_t>(y) * 0x2F0B4C47u) / 4294967296.0;
}

double noise(Point p, uint32_t seed)
{
    // Rounds down for negative positions too: -0.3 lies in cell -1 at fraction 0.7.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    const double across = ease(0, 1, p.x - x);
    const double down = ease(0, 1, p.y - y);
    const auto alongRow = [&](int row) {
        return speckle(x, row, seed) * (1 - across) + speckle(x + 1, row, seed) * across;
    };
    return alongRow(y) * (1 - down) + alongRow(y + 1) * down;
}

double fractal(Point p, int octaves, uint32_t seed)
{
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; octave++) {
        // Each layer takes the next seed, so a call with seed 77 and 3 octaves uses 77 to 79.
        sum += weight * noise(p, seed++);
        total += weight;
        weight *= 0.5;
        // Turning each layer hides the grid.
        p = {1.6 * p.x - 1.2 * p.y + 7.3, 1.2 * p.x + 1.6 * p.y + 2.9};
    }
    // Dividing by the weights, 1.75 for 3 octaves, keeps the result in 0..1. This needs at least
    // one octave.
    return sum / total;
}
