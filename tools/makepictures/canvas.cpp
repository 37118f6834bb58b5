/*
 * Draws smooth-edged shapes on canvases whose colours are stored multiplied by their opacity. A
 * shape supplies a box around itself and a shader that turns a pixel's centre into a coat; paint
 * blends that over what is there, so later calls cover earlier ones. Strokes and polygons get soft
 * edges by taking opacity from the distance to the outline in pixels. Discs and straight lines are
 * special cases of strokePath.
 */
#include "tools/makepictures/canvas.h"

namespace
{

// The smallest box around the points.
Box bounds(const Path &path)
{
    // The first point starts the box, so the path must not be empty.
    Box box = {path.front(), path.front()};
    for (const Point p : path) {
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    return box;
}

// How far p lies from the nearest point between two ends.
double distanceToLine(Point p, Point from, Point to)
{
    const Point along = to - from;
    const Point offset = p - from;
    // The small addend avoids a division by zero when both ends coincide, as in fillDisc. With
    // ends (0, 0) and (10, 0) and p at (13, 4), the share 1.3 is cut to 1 and the distance is 5,
    // measured to the end itself; this rounds the ends of lines.
    const double span = along.x * along.x + along.y * along.y + 1e-9;
    return length(offset - along * saturate((offset.x * along.x + offset.y * along.y) / span));
}

// The mean of the pixels from (left, top) up to, but without, (right, bottom).
Pixel meanPixel(const Canvas &source, int left, int top, int right, int bottom)
{
    Pixel sum = {};
    for (int y = top; y < bottom; y++) {
        for (int x = left; x < right; x++) {
            const Pixel &pixel = source.pixels[y * source.width + x];
            sum = {sum.colour + pixel.colour, sum.opacity + pixel.opacity};
        }
    }
    const double share = 1.0 / ((right - left) * (bottom - top));
    return {sum.colour * share, sum.opacity * share};
}

} // namespace

Colour mix(Colour a, Colour b, double share)
{
    return a * (1 - saturate(share)) + b * saturate(share);
}

Canvas blankCanvas(int width, int height)
{
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
}

Box extent(const Canvas &canvas)
{
    return {{0, 0}, {static_cast<double>(canvas.width), static_cast<double>(canvas.height)}};
}

Box grown(Box box, double margin)
{
    return {box.low - Point{margin, margin}, box.high + Point{margin, margin}};
}

Pixel coat(Colour colour, double opacity)
{
    return {colour * saturate(opacity), saturate(opacity)};
}

void fillBox(Canvas &canvas, Box box, Colour colour, double opacity)
{
    paint(canvas, box, [&](Point) { return coat(colour, opacity); });
}

void fillConvex(Canvas &canvas, const Path &corners, Colour colour)
{
    paint(canvas, grown(bounds(corners), 1), [&](Point p) {
        double least = 1e9;
        double most = -1e9;
        Point previous = corners.back();
        for (const Point corner : corners) {
            const Point edge = corner - previous;
            // The signed distance from p to this edge's line. Its sign inside depends on the order
            // of the corners, so both extremes are kept. Neighbouring corners, last and first
            // included, must differ because the edge's length is the divisor.
            const double side =
                (edge.x * (p.y - corner.y) - edge.y * (p.x - corner.x)) / length(edge);
            least = std::min(least, side);
            most = std::max(most, side);
            previous = corner;
        }
        // A point inside is on the same side of every edge.
        return coat(colour, std::max(least, -most) + 0.5);
    });
}

void fillDisc(Canvas &canvas, Point centre, double radius, Colour colour)
{
    strokeLine(canvas, centre, centre, 2 * radius, colour);
}

void castShadow(Canvas &canvas, Point centre, Point radii, double depth)
{
    paint(canvas, {centre - radii, centre + radii}, [&](Point p) {
        const double reach = length({(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y});
        return coat({12, 28, 24}, depth * ease(1, 0.4, reach));
    });
}

void strokeLine(Canvas &canvas, Point from, Point to, double width, Colour colour)
{
    strokePath(canvas, {from, to}, width, colour);
}

void strokePath(Canvas &canvas, const Path &path, double width, Colour colour, double opacity)
{
    paint(canvas, grown(bounds(path), width / 2 + 0.5), [&](Point p) {
        // Taking the least distance over all segments paints each pixel once, so a translucent
        // stroke does not thicken at its joints. At width 4 the coat is full up to distance 1.5,
        // half at 2 and gone at 2.5. A path of one point draws nothing.
        double distance = 1e9;
        for (size_t i = 1; i < path.size(); i++)
            distance = std::min(distance, distanceToLine(p, path[i - 1], path[i]));
        return coat(colour, opacity * saturate(width / 2 + 0.5 - distance));
    });
}

Path arc(Point centre, Point radii, double from, double to)
{
    // Steps span less than 10 degrees: a full circle gets 37 steps and 38 points.
    const int steps = 1 + static_cast<int>(std::fabs(to - from) / 10);
    Path path;
    for (int step = 0; step <= steps; step++) {
        const Point way = direction(from + (to - from) * step / steps);
        path.push_back(centre + Point{way.x * radii.x, way.y * radii.y});
    }
    return path;
}

Point bend(Point from, Point pull, Point to, double t)
{
    return from * ((1 - t) * (1 - t)) + pull * (2 * t * (1 - t)) + to * (t * t);
}

Canvas resized(const Canvas &source, int width, int height)
{
    Canvas result = blankCanvas(width, height);
    for (int y = 0; y < height; y++) {
        const int top = y * source.height / height;
        // Shrinking 5 rows to 2 averages rows 0 to 1 and 2 to 4, with none skipped or shared. When
        // enlarging, the lower limit of one row keeps meanPixel from dividing by zero.
        const int bottom = std::max(top + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; x++) {
            const int left = x * source.width / width;
            const int right = std::max(left + 1, (x + 1) * source.width / width);
            result.pixels[y * width + x] = meanPixel(source, left, top, right, bottom);
        }
    }
    return result;
}

void overlay(Canvas &canvas, const Canvas &picture, Point corner, Pixel haze)
{
    // Whole-pixel corners map each picture pixel to exactly one canvas pixel.
    corner = {std::floor(corner.x), std::floor(corner.y)};
    paint(canvas, {corner, corner + extent(picture).high}, [&](Point p) {
        const int x = static_cast<int>(p.x - corner.x);
        const int y = static_cast<int>(p.y - corner.y);
        const Pixel &pixel = picture.pixels[y * picture.width + x];
        // The haze is scaled by the picture's own opacity, so its clear parts stay clear.
        return Pixel{pixel.colour * (1 - haze.opacity) + haze.colour * pixel.opacity,
                     pixel.opacity};
    });
}
