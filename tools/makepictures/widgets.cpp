/*
 * Builds small interface pictures from flat shapes, lines and lettering. Each picture starts as a
 * blank canvas, is painted from back to front so that later calls cover earlier ones, and is
 * returned by value; the builders share no state beyond constant colours. One routine supplies the
 * sign for the control, the stamp and the knob, and another places the digits and their shadows at
 * the same anchors. Angles run counterclockwise from the right, so 90 points up and 270 down.
 */
#include "tools/makepictures/widgets.h"

#include "tools/makepictures/lettering.h"

namespace
{

constexpr Colour NORTH_RED = {240, 36, 32};
constexpr Colour STEEL = {198, 202, 206};

// Draws one point of a compass star, shaded on one side; the size is half width and length.
void drawStarPoint(Canvas &canvas, Point centre, double angle, Point size, Colour colour)
{
    const Point tip = centre + direction(angle) * size.y;
    // Only the half on this side is darkened below; at angle 90 it lies toward 180, the left.
    const Point side = direction(angle + 90) * size.x;
    fillConvex(canvas, {tip, centre + side, centre - side}, colour);
    fillConvex(canvas, {tip, centre + side, centre}, colour * 0.7);
}

// Writes the three digits into their cells.
void writeDigits(Canvas &canvas, Point shift, double width, Colour colour)
{
    Point anchor = Point{14, 23} + shift;
    for (const char *digit : {"1", "2", "3"}) {
        writeCentred(canvas, digit, anchor, {18, width, colour});
        anchor.x += 30;
    }
}

} // namespace

void drawFlagFace(Canvas &canvas, const Path &corners, double light)
{
    fillConvex(canvas, corners, WHITE * light);
    // These three corners cover the half below the diagonal from top right to bottom left, so
    // white survives only at the upper left.
    fillConvex(canvas, {corners[1], corners[2], corners[3]}, FLAG_ORANGE * light);
}

Canvas drawControl()
{
    constexpr Colour WOOD = {186, 144, 90};
    Canvas canvas = blankCanvas(256, 256);
    fillBox(canvas, {{120, 4}, {136, 256}}, WOOD);
    fillBox(canvas, {{120, 4}, {128, 256}}, WOOD * 0.6);
    // The cloth drawn later crosses the pole near row 205, so only the last eleven rows or so of
    // this shade stay visible.
    fillBox(canvas, {{120, 190}, {136, 216}}, INK, 0.4);
    for (const Point corner : {Point{28, 34}, Point{226, 32}})
        strokeLine(canvas, {128, 10}, corner, 5, STEEL);
    fillBox(canvas, {{112, 0}, {144, 12}}, NORTH_RED);
    drawFlagFace(canvas, {{20, 28}, {60, 32}, {60, 208}, {20, 192}}, 0.78);
    drawFlagFace(canvas, {{60, 32}, {236, 28}, {236, 200}, {60, 208}});
    // Soft folds where the cloth hangs from its frame.
    paint(canvas, {{60, 34}, {236, 200}}, [](Point p) {
        // Noise changes seven times more slowly down than across, which draws the folds out
        // lengthwise; the tint stays within a tenth.
        return coat({70, 50, 60}, 0.1 * ease(0.5, 1, noise({(p.x + p.y / 5) / 20, p.y / 140}, 4)));
    });
    return canvas;
}

Canvas drawStamp()
{
    Canvas canvas = blankCanvas(178, 26);
    fillBox(canvas, extent(canvas), INK);
    fillBox(canvas, grown(extent(canvas), -1), {255, 247, 223});
    fillBox(canvas, {{3, 3}, {23, 23}}, INK);
    drawFlagFace(canvas, {{4, 4}, {22, 4}, {22, 22}, {4, 22}});
    writeCentred(canvas, "Control punched", {88, 16.5}, {9.8, 1.5, INK});
    fillBox(canvas, {{152, 1}, {153, 25}}, INK, 0.6);
    for (const Point pin : Path{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}})
        fillDisc(canvas, Point{159, 7} + pin * 6, 1.7, INK);
    return canvas;
}

Canvas drawRose()
{
    constexpr Point CENTRE = {32, 32};
    Canvas canvas = blankCanvas(64, 64);
    fillDisc(canvas, CENTRE, 31.4, INK);
    fillDisc(canvas, CENTRE, 30.4, STEEL);
    fillDisc(canvas, CENTRE, 28.6, {20, 28, 36});
    // Eleven ticks, from 120 round to 420 (that is, 60), leave out 90, where the letter stands.
    for (int angle = 120; angle <= 420; angle += 30) {
        const Point way = direction(angle);
        strokeLine(canvas, CENTRE + way * (angle % 90 == 0 ? 22 : 25), CENTRE + way * 28, 1.8,
                   STEEL);
    }
    for (const int angle : {0, 180})
        drawStarPoint(canvas, CENTRE, angle, {3.5, 17}, STEEL * 0.8);
    drawStarPoint(canvas, CENTRE, 270, {6, 20}, WHITE);
    // With length 16 the tip ends at row 16, just below the letter.
    drawStarPoint(canvas, CENTRE, 90, {6, 16}, NORTH_RED);
    fillDisc(canvas, CENTRE, 2.2, INK);
    writeCentred(canvas, "N", {32, 15}, {9, 2.3, {255, 73, 61}});
    return canvas;
}

Canvas drawNorthArrow()
{
    Canvas canvas = blankCanvas(32, 32);
    // A white rim keeps the arrow clear of the map under it.
    strokePath(canvas, {{16, 13}, {23, 30}, {16, 26}, {9, 30}, {16, 13}}, 3, WHITE);
    writeCentred(canvas, "N", {16, 10}, {8, 4, WHITE});
    // The notched arrow is not convex, so it is filled as two triangles meeting at column 16.
    for (const double side : {-7.0, 7.0})
        fillConvex(canvas, {{16, 12}, {16 + side, 30}, {16, 26}}, INK);
    fillConvex(canvas, {{16, 16}, {20.4, 27.2}, {16, 24.6}}, WHITE);
    writeCentred(canvas, "N", {16, 10}, {8, 1.8, INK});
    return canvas;
}

Canvas drawDigits()
{
    Canvas canvas = blankCanvas(90, 30);
    writeDigits(canvas, {0, 0}, 5.6, {85, 49, 24});
    // The narrower stroke leaves a brown rim of (5.6 - 3.8) / 2 = 0.9 pixels.
    writeDigits(canvas, {0, 0}, 3.8, {255, 239, 182});
    return canvas;
}

Canvas drawDigitShadows()
{
    Canvas canvas = blankCanvas(90, 30);
    // Matches the width of the digits' rim, so the shadow has their full outline.
    writeDigits(canvas, {0, 0}, 5.6, INK);
    return canvas;
}

Canvas drawKnob()
{
    Canvas canvas = blankCanvas(16, 16);
    fillBox(canvas, extent(canvas), STEEL * 0.35);
    // Stopping at 15 leaves a dark right column and bottom row; the next box, starting at 1,
    // leaves a bright top and left edge, so the knob looks raised.
    fillBox(canvas, {{0, 0}, {15, 15}}, STEEL);
    fillBox(canvas, {{1, 1}, {15, 15}}, STEEL * 0.65);
    drawFlagFace(canvas, {{2, 2}, {14, 2}, {14, 14}, {2, 14}});
    return canvas;
}
