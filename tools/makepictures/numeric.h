// Arithmetic that gives the same bits on every machine: no libm, no <random>.
#pragma once

#include <cstdint>

// A position or an offset in pixels, y downward.
struct Point {
    double x, y;
};

// A seeded stream of random numbers. Draw at most once per expression, so that the order of the
// draws does not depend on the compiler.
struct Dice {
    uint32_t state;
};

inline Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}

inline Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

inline Point operator*(Point a, double factor)
{
    return {a.x * factor, a.y * factor};
}

// The distance of a point from the origin.
double length(Point p);

// The unit vector at an angle, counted anticlockwise on the screen from the x axis.
Point direction(double degrees);

// The value limited to 0..1.
double saturate(double value);

// Rises smoothly from 0 to 1 as the value goes from `from` to `to` (in either order).
double ease(double from, double to, double value);

// The next number of the stream, between low and high.
double roll(Dice &dice, double low, double high);

// A random point in the ellipse with these radii around the origin.
Point scatter(Dice &dice, Point radii);

// An independent value in 0..1 for every grid position.
double speckle(int x, int y, uint32_t seed);

// Smooth noise in 0..1 with features one unit apart.
double noise(Point p, uint32_t seed);

// Layers of ever finer and fainter noise, in 0..1.
double fractal(Point p, int octaves, uint32_t seed);
