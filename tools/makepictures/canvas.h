// True-colour pictures with transparency, and smooth-edged drawing on them.
#pragma once

#include "tools/makepictures/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Channels run from 0 to 255.
struct Colour {
    double r, g, b;
};

// The colour is stored multiplied by the opacity.
struct Pixel {
    Colour colour;
    double opacity;
};

struct Canvas {
    int width, height;
    std::vector<Pixel> pixels;
};

// An area between two corners; pixel (x, y) reaches from (x, y) to (x + 1, y + 1).
struct Box {
    Point low, high;
};

using Path = std::vector<Point>;

constexpr Colour WHITE = {255, 255, 255};
constexpr Colour INK = {16, 16, 16};
constexpr Colour FLAG_ORANGE = {255, 105, 16};

inline Colour operator+(Colour a, Colour b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

inline Colour operator*(Colour a, double factor)
{
    return {a.r * factor, a.g * factor, a.b * factor};
}

// The colour a share (limited to 0..1) of the way from a to b.
Colour mix(Colour a, Colour b, double share);

// A wholly transparent canvas.
Canvas blankCanvas(int width, int height);

// The whole area of a canvas.
Box extent(const Canvas &canvas);

// The box with a margin added on every side.
Box grown(Box box, double margin);

// A coat of paint with this opacity (limited to 0..1).
Pixel coat(Colour colour, double opacity = 1);

// Lays `shader(centre of the pixel)` over every pixel of the canvas that the box touches.
template <typename Shader> void paint(Canvas &canvas, Box box, Shader shader)
{
    const int left = std::max(0, static_cast<int>(std::floor(box.low.x)));
    const int top = std::max(0, static_cast<int>(std::floor(box.low.y)));
    for (int y = top; y < canvas.height && y < box.high.y; y++) {
        for (int x = left; x < canvas.width && x < box.high.x; x++) {
            const Pixel over = shader(Point{x + 0.5, y + 0.5});
            Pixel &under = canvas.pixels[y * canvas.width + x];
            under.colour = over.colour + under.colour * (1 - over.opacity);
            under.opacity = over.opacity + under.opacity * (1 - over.opacity);
        }
    }
}

// Fills a box in one colour.
void fillBox(Canvas &canvas, Box box, Colour colour, double opacity = 1);

// Fills a convex polygon whose corners are given in either order.
void fillConvex(Canvas &canvas, const Path &corners, Colour colour);

// Fills a circle.
void fillDisc(Canvas &canvas, Point centre, double radius, Colour colour);

// Darkens an elliptic patch, fading toward its edge.
void castShadow(Canvas &canvas, Point centre, Point radii, double depth);

// Draws a straight line with round ends.
void strokeLine(Canvas &canvas, Point from, Point to, double width, Colour colour);

// Draws connected lines with round ends and joints.
void strokePath(Canvas &canvas, const Path &path, double width, Colour colour, double opacity = 1);

// Points along an ellipse between two angles in degrees.
Path arc(Point centre, Point radii, double from, double to);

// The point at t (0..1) of the curve from `from` to `to` that is drawn toward `pull`.
Point bend(Point from, Point pull, Point to, double t);

// The picture at another size, each new pixel the mean of those it covers.
Canvas resized(const Canvas &source, int width, int height);

// Lays a picture over the canvas, faded toward the haze colour by the haze's opacity.
void overlay(Canvas &canvas, const Canvas &picture, Point corner, Pixel haze = {});
