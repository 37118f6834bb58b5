/*
 * Paints an invented orienteering map from layered noise and lays a fixed course over it. Each
 * terrain pixel is computed on its own from the height and growth at that point, and the boulders
 * ask the same height function to keep off low ground. Lines and boulders may run past the map
 * area, so the margin is painted after them and covers what sticks out. Seeds and coordinates are
 * constants, so the sheet is the same on each run.
 */
#include "tools/makepictures/mapsheet.h"

#include "tools/makepictures/lettering.h"
#include "tools/makepictures/palette.h"
#include "tools/makepictures/widgets.h"

#include <string>

namespace
{

constexpr Box MAP_AREA = {{22, 78}, {618, 458}};
// Halfway between two whole heights, so the bank never coincides with a contour.
constexpr double LAKE_LEVEL = 4.5;

// The height of the land, counted in contour intervals.
double elevation(Point p)
{
    // The basin is 1 at (300, 420) and fades to 0 at 130 pixels up or down and about 186 sideways.
    // In its middle the height is at most 3 + 15 * 0.08 = 4.2, so there is a lake whatever the
    // noise gives.
    const double basin = ease(130, 0, length({(p.x - 300) * 0.7, p.y - 420}));
    return 3 + 15 * fractal(p * 0.0105, 3, 77) * (1 - 0.92 * basin);
}

// The colour of the vegetation or the marsh at a point.
Colour vegetation(Point p, double height)
{
    if (height < LAKE_LEVEL + 1.3)
        return static_cast<int>(p.y) % 3 == 0 ? roleColour(MARSH_BLUE) : WHITE;
    const double growth = fractal(p * 0.016, 4, 33);
    // The factor 150 makes the borders sharp: a share goes from 0 to 1 while growth changes by
    // less than 0.007. Shares run far outside 0..1, so mix has to limit them. Growth from 0.32 to
    // 0.58 stays white, and the later, more extreme bands cover the earlier ones.
    Colour colour = mix(WHITE, roleColour(LIGHT_GREEN), (growth - 0.58) * 150);
    colour = mix(colour, {138, 223, 117}, (growth - 0.67) * 150);
    colour = mix(colour, {255, 223, 142}, (0.32 - growth) * 150);
    return mix(colour, {255, 186, 53}, (0.25 - growth) * 150);
}

// The terrain at a point: vegetation under contours, or a lake with a black bank.
Pixel terrain(Point p)
{
    const double height = elevation(p);
    // The height gained per pixel, with a tiny addition so that flat ground does not divide by
    // zero. Dividing a height difference by it gives a distance in pixels, which keeps lines
    // equally wide on steep and gentle slopes.
    const double slope =
        1e-6 + length({elevation(p + Point{1, 0}) - height, elevation(p + Point{0, 1}) - height});
    const int contour = static_cast<int>(height + 0.5);
    const bool index = contour % 5 == 0;
    // At height 7.1 and slope 0.2 the contour 7 is half a pixel away, so the line covers 0.95 -
    // 0.5 = 0.45 of the pixel.
    const double line = (index ? 1.45 : 0.95) - std::fabs(height - contour) / slope;
    Colour colour = vegetation(p, height);
    // The lowest contour drawn is 6, which leaves the shore clear.
    if (contour > LAKE_LEVEL + 1)
        colour = mix(colour, roleColour(index ? INDEX_CONTOUR : CONTOUR), line);
    if (height < LAKE_LEVEL)
        colour = roleColour(MARSH_BLUE);
    return coat(mix(colour, INK, 1 - std::fabs(height - LAKE_LEVEL) / slope));
}

// Draws a winding dashed path.
void drawTrail(Canvas &canvas, Point from, Point pull, Point to)
{
    // One step for every 3 pixels between the ends, which must be at least that far apart because
    // steps is a divisor.
    const int steps = static_cast<int>(length(to - from) / 3);
    Point previous = from;
    for (int step = 0; step <= steps; step++) {
        Point p = bend(from, pull, to, 1.0 * step / steps);
        // Shifts the point by up to 11 pixels along each axis, with a separate seed for each.
        p = p + Point{noise(p * 0.025, 1) - 0.5, noise(p * 0.025, 2) - 0.5} * 22;
        // Two steps are skipped and two drawn. Step 0 is skipped, so the unshifted start never
        // joins a dash.
        if (step % 4 > 1)
            strokeLine(canvas, previous, p, 1.6, INK);
        previous = p;
    }
}

// Draws the north lines, the paths and the boulders.
void drawFeatures(Canvas &canvas)
{
    for (double x = 70; x < MAP_AREA.high.x; x += 100)
        fillBox(canvas, {{x, 0}, {x + 1, 480}}, roleColour(NORTH_LINE), 0.6);
    drawTrail(canvas, {10, 330}, {190, 300}, {200, 60});
    drawTrail(canvas, {102, 296}, {400, 360}, {640, 300});
    drawTrail(canvas, {420, 480}, {560, 330}, {520, 60});
    Dice dice = {12};
    for (int boulder = 0; boulder < 90; boulder++) {
        const Point p = Point{320, 270} + scatter(dice, {360, 240});
        // The size is rolled only for boulders that are kept, so changing the terrain also changes
        // the boulders that follow.
        if (elevation(p) > LAKE_LEVEL + 3)
            fillDisc(canvas, p, roll(dice, 1.4, 2.2), INK);
    }
}

// Draws a course: the start triangle, numbered controls and the double circle of the finish.
void drawCourse(Canvas &canvas)
{
    const Path stops = {{112, 412}, {66, 262},  {122, 122}, {540, 108},
                        {574, 250}, {530, 400}, {410, 376}};
    // Entry i belongs to stops[i + 1], as the start and the finish have no number.
    const Path numbers = {{42, 260}, {98, 116}, {566, 110}, {598, 246}, {556, 420}};
    const Colour purple = roleColour(COURSE_PURPLE);
    const auto ring = [&](Point centre, double radius) {
        strokePath(canvas, arc(centre, {radius, radius}, 0, 360), 2.4, purple);
    };
    for (size_t i = 1; i < stops.size(); i++) {
        const Point leg = stops[i] - stops[i - 1];
        // Ends each leg 18 pixels from both stops, clear of the rings of radius 14. Neighbouring
        // stops must therefore lie more than 36 pixels apart.
        const Point clearance = leg * (18 / length(leg));
        strokeLine(canvas, stops[i - 1] + clearance, stops[i] - clearance, 2.4, purple);
        ring(stops[i], 14);
    }
    ring(stops.back(), 9);
    for (size_t i = 0; i < numbers.size(); i++) {
        // The wider white stroke goes first and leaves a rim of 1.4 pixels around the purple
        // digit.
        writeCentred(canvas, std::to_string(i + 1), numbers[i], {15, 5, WHITE});
        writeCentred(canvas, std::to_string(i + 1), numbers[i], {15, 2.2, purple});
    }
    Path triangle;
    // The corner at 107 degrees points at the first control, so moving either stop calls for new
    // angles. Repeating it closes the outline.
    for (const int angle : {107, 227, 347, 107})
        triangle.push_back(stops.front() + direction(angle) * 17);
    strokePath(canvas, triangle, 2.4, purple);
}

// Draws the margin of the sheet with its heading.
void drawMargin(Canvas &canvas)
{
    const auto within = [](Box box, Point p) {
        return p.x > box.low.x && p.x < box.high.x && p.y > box.low.y && p.y < box.high.y;
    };
    paint(canvas, extent(canvas), [&](Point p) {
        // The comparison serves as the opacity: 1 outside the map, 0 inside, where the map stays
        // visible.
        return coat(within(grown(MAP_AREA, 3), p) ? Colour{255, 239, 182} : roleColour(BOARD),
                    !within(MAP_AREA, p));
    });
    writeCentred(canvas, "Choose a map", {322, 54}, {30, 5.5, INK});
    writeCentred(canvas, "Choose a map", {320, 51}, {30, 5, WHITE});
    for (const double x : {104.0, 506.0})
        drawFlagFace(canvas, {{x, 23}, {x + 30, 23}, {x + 30, 53}, {x, 53}});
}

} // namespace

Canvas drawMapSheet()
{
    Canvas canvas = blankCanvas(640, 480);
    paint(canvas, MAP_AREA, terrain);
    drawFeatures(canvas);
    drawCourse(canvas);
    drawMargin(canvas);
    return canvas;
}
