#include "tools/makepictures/lettering.h"

#include <sstream>

namespace
{

constexpr double CAPITAL_HEIGHT = 14;
constexpr double LETTER_GAP = 4.2;

// Shapes have y upward from the baseline; small letters are 10 high. "M x y" begins a stroke,
// "L x y" continues it, "A x y rx ry from to" continues it along an ellipse and "/" lifts the pen.
struct Glyph {
    char character;
    int width;
    const char *shape;
};

constexpr Glyph GLYPHS[] = {
    {' ', 2, ""},
    {'1', 6, "M 0 11 L 4 14 L 4 0"},
    {'2', 8, "A 4 10.2 3.8 3.8 165 -38 L 0 0 L 8 0"},
    {'3', 8, "A 3.8 10.7 3.6 3.3 155 -95 A 3.8 3.7 4.2 3.7 95 -155"},
    {'4', 9, "M 7 0 L 7 14 L 0 4 L 9 4"},
    {'5', 8, "M 7 14 L 1.4 14 A 3.7 4.4 4.3 4.4 130 -145"},
    {'C', 10, "A 6 7 6 7 48 312"},
    {'E', 7, "M 7 14 L 0 14 L 0 0 L 7 0 M 0 7.2 L 6 7.2"},
    {'K', 9, "M 0 14 L 0 0 M 8.4 14 L 0 5.4 M 3 8.2 L 9 0"},
    {'N', 9, "M 0 0 L 0 14 L 9 0 L 9 14"},
    {'O', 12, "A 6 7 6 7 0 360"},
    {'R', 8, "M 0 0 L 0 14 A 4 10 4 4 90 -90 L 0 6 M 4 6 L 8 0"},
    {'a', 8, "A 4 5 4 5 0 360 M 8 10 L 8 0"},
    {'c', 7, "A 4.3 5 4.3 5 52 308"},
    {'d', 8, "M 8 14 L 8 0 / A 4 5 4 5 0 360"},
    {'e', 8, "M 0 5.5 A 4 5 4 5 6 318"},
    {'f', 5, "M 1.6 0 A 4.6 11.4 3 3 180 75 M -0.5 10 L 5 10"},
    {'g', 8, "A 4 5 4 5 0 360 M 8 10 A 4 -1 4 3.6 0 -150"},
    {'h', 7, "M 0 14 L 0 0 / A 3.5 6.2 3.5 3.8 180 0 L 7 0"},
    {'i', 0, "M 0 0 L 0 10 M 0 14.2 L 0 14.6"},
    {'l', 0, "M 0 0 L 0 14"},
    {'m', 11, "M 0 10 L 0 0 / A 2.8 7 2.8 3 180 0 L 5.6 0 / A 8.4 7 2.8 3 180 0 L 11.2 0"},
    {'n', 7, "M 0 10 L 0 0 / A 3.5 6.2 3.5 3.8 180 0 L 7 0"},
    {'o', 8, "A 4 5 4.2 5 0 360"},
    {'p', 8, "M 0 10 L 0 -4.4 / A 4 5 4 5 0 360"},
    {'r', 4, "M 0 10 L 0 0 / A 4 5.8 4 4.2 180 78"},
    {'s', 6, "A 3.1 7.6 2.9 2.4 30 250 A 3 2.5 3.2 2.5 70 -150"},
    {'t', 5, "M 1.5 13 A 4.2 2.7 2.7 2.7 180 290 M -0.6 10 L 5 10"},
    {'u', 7, "M 0 10 A 3.5 3.8 3.5 3.8 180 360 M 7 10 L 7 0"},
    {'v', 7, "M -0.5 10 L 3.5 0 L 7.5 10"},
    {'w', 11, "M -0.4 10 L 2.5 0 L 5.5 9 L 8.5 0 L 11.4 10"},
    {'x', 7, "M 0 0 L 7 10 M 0 10 L 7 0"},
};

// The glyph of a character, or the space.
const Glyph &glyphOf(char character)
{
    for (const Glyph &glyph : GLYPHS) {
        if (glyph.character == character)
            return glyph;
    }
    return GLYPHS[0];
}

// The strokes of a shape, scaled and with y downward from the origin.
std::vector<Path> strokesOf(const Glyph &glyph, Point origin, double scale)
{
    std::istringstream words(glyph.shape);
    const auto readPair = [&words] {
        Point pair = {};
        words >> pair.x >> pair.y;
        return pair;
    };
    std::vector<Path> strokes;
    for (char command = 0; words >> command;) {
        if (command == 'M' || command == '/' || strokes.empty())
            strokes.emplace_back();
        if (command == '/')
            continue;
        const Point given = readPair();
        Path points = {origin + Point{given.x, -given.y} * scale};
        if (command == 'A') {
            const Point radii = readPair();
            const Point angles = readPair();
            points = arc(points.front(), radii * scale, angles.x, angles.y);
        }
        strokes.back().insert(strokes.back().end(), points.begin(), points.end());
    }
    return strokes;
}

// The step to the next letter, in whole pixels so that small letters are all equally sharp.
double advance(char character, double scale)
{
    return std::floor((glyphOf(character).width + LETTER_GAP) * scale + 0.5);
}

} // namespace

void writeCentred(Canvas &canvas, std::string_view text, Point anchor, Pen pen)
{
    const double scale = pen.size / CAPITAL_HEIGHT;
    double width = -LETTER_GAP * scale;
    for (const char character : text)
        width += advance(character, scale);
    Point origin = {std::floor(anchor.x - width / 2) + 0.5, anchor.y};
    for (const char character : text) {
        for (const Path &stroke : strokesOf(glyphOf(character), origin, scale))
            strokePath(canvas, stroke, pen.width, pen.colour, pen.opacity);
        origin.x += advance(character, scale);
    }
}
