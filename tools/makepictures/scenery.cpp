#include "tools/makepictures/scenery.h"

namespace
{

constexpr Colour HORIZON_SKY = {214, 229, 235};
constexpr Colour HAZE = {154, 182, 196};
constexpr int FAR_SHORE = 282;

// Stands a sprite of this height with the middle of its bottom row at `foot`.
void plant(Canvas &canvas, const Canvas &sprite, Point foot, double height, double haze)
{
    const int rows = static_cast<int>(height);
    const int columns = rows * sprite.width / sprite.height;
    overlay(canvas, resized(sprite, columns, rows), foot - Point{columns / 2.0, 1.0 * rows},
            coat(HAZE, haze));
}

// A band of distant forest.
struct Treeline {
    double row;    // of the feet
    double swell;  // height of the hills it stands on
    double height; // of the highest trees
    double haze;
};

// Draws a band of small trees, solid from their feet to the bottom of the canvas.
void drawTreeline(Canvas &canvas, const Sprites &sprites, Treeline band)
{
    const Canvas kinds[] = {resized(sprites.denseSpruce, 32, 64),
                            resized(sprites.slenderSpruce, 32, 64)};
    const uint32_t seed = static_cast<uint32_t>(band.row);
    const auto ridge = [&](double x) {
        return band.row - band.swell * noise({x / 170, 0.5}, seed);
    };
    paint(canvas, {{0, band.row - band.swell - band.height}, extent(canvas).high}, [&](Point p) {
        return coat(mix({30, 58, 40}, HAZE, band.haze), p.y - ridge(p.x) + band.height * 0.3);
    });
    Dice dice = {seed};
    for (double x = 0; x < canvas.width; x += band.height * roll(dice, 0.08, 0.3)) {
        const Canvas &kind = kinds[static_cast<int>(roll(dice, 0, 2))];
        plant(canvas, kind, {x, ridge(x) + 1}, band.height * roll(dice, 0.6, 1), band.haze);
    }
}

// Draws a morning sky that warms toward the horizon, with thin streaks of cloud.
void drawMorningSky(Canvas &canvas)
{
    paint(canvas, extent(canvas), [](Point p) {
        Colour sky = mix(roleColour(SKY), HORIZON_SKY, p.y / 190);
        sky = mix(sky, {255, 236, 196}, ease(110, 260, p.y + 0.12 * (p.x - 320)));
        const double cloud = fractal({p.x / 170, p.y / 30}, 4, 14);
        return coat(mix(sky, {252, 246, 236}, 0.7 * ease(0.52, 0.8, cloud)));
    });
}

// Mirrors everything above the far shore in rippled water.
void drawLake(Canvas &canvas)
{
    paint(canvas, {{0, FAR_SHORE}, {640, 380}}, [&](Point p) {
        const double ripple = noise({p.x / 26, p.y / 1.3}, 6) - 0.5;
        const int x = std::clamp(static_cast<int>(p.x + 7 * ripple), 0, canvas.width - 1);
        const int y = FAR_SHORE - 1 - static_cast<int>((p.y - FAR_SHORE) * (1.7 + 0.3 * ripple));
        const Colour mirrored = canvas.pixels[y * canvas.width + x].colour;
        return coat(mix(mirrored, {112, 158, 200}, 0.4 + 0.2 * ripple));
    });
}

// The row where the near shore begins.
double shoreline(double x)
{
    return 368 - 44 * ease(190, -40, x) - 46 * ease(400, 620, x) - 10 * noise({x / 50, 0}, 2);
}

// How much of the path, from 0 to 1, there is at a point of the near ground.
double onPath(Point p)
{
    const double near = saturate((p.y - 350) / 130);
    const double middle = 330 - 40 * near + 36 * direction(near * 300).y;
    const double fringe = 14 * (fractal({p.x / 9, p.y / 4}, 2, 12) - 0.5);
    return ease(3, -3, std::fabs(p.x - middle) + fringe - 8 - 42 * near);
}

// The near ground: moss in patches of sun and shade, crossed by a path.
Colour groundColour(Point p)
{
    const Point flat = {(p.x - 320) / (p.y - 230), 420 / (p.y - 230)};
    const double grain = noise({p.x / 2.2, p.y / 1.3}, 9);
    const Colour moss =
        mix({54, 88, 44}, {140, 160, 68}, ease(0.25, 0.75, fractal(flat * 3, 4, 21)));
    const Colour earth = mix({128, 98, 64}, {190, 158, 110}, fractal(flat * 9, 3, 5));
    return mix(moss, earth, onPath(p)) * (0.86 + 0.26 * grain);
}

// Draws tufts of grass and a few berries between two rows, leaving the path bare.
void drawUndergrowth(Canvas &canvas, double top, double bottom)
{
    Dice dice = {static_cast<uint32_t>(top)};
    for (double y = top; y < bottom; y += 0.09) {
        const Point foot = {roll(dice, 0, 640), y};
        if (y < shoreline(foot.x) || onPath(foot) > 0.2)
            continue;
        const double size = (y - 280) / 17;
        const Colour green = groundColour(foot) * roll(dice, 0.65, 1.25);
        for (int blade = 0; blade < 5; blade++) {
            const Point way = direction(50 + 16 * blade + roll(dice, 0, 16));
            strokeLine(canvas, foot, foot + way * (size * roll(dice, 0.5, 1)), 0.9,
                       green * (1 + 0.3 * way.x));
        }
        if (roll(dice, 0, 1) < 0.05)
            fillDisc(canvas, foot - Point{0, size / 2}, size / 8, {206, 44, 36});
    }
}

// Plants the near trees, the boulders and the control from back to front, in undergrowth.
void drawForeground(Canvas &canvas, const Sprites &sprites)
{
    const struct {
        const Canvas &sprite;
        Point foot;
        double height;
    } things[] = {
        {sprites.slenderSpruce, {598, 330}, 150},     {sprites.denseSpruce, {22, 334}, 170},
        {sprites.broadPine, {540, 344}, 206},         {sprites.slenderSpruce, {128, 360}, 150},
        {sprites.denseSpruce, {462, 370}, 96},        {sprites.mossyBoulder, {212, 384}, 34},
        {sprites.denseSpruce, {590, 392}, 250},       {sprites.tallPine, {98, 404}, 400},
        {sprites.denseSpruce, {30, 424}, 240},        {sprites.greyBoulder, {566, 436}, 104},
        {sprites.control, {FLAG_CENTRE.x, 432}, 100}, {sprites.mossyBoulder, {150, 452}, 84},
        {sprites.tallPine, {622, 482}, 600},          {sprites.tallPine, {34, 486}, 640},
    };
    for (const auto &thing : things) {
        const double width = thing.height * thing.sprite.width / thing.sprite.height;
        // Shadows that would fall on the water are left out.
        if (thing.foot.y > shoreline(thing.foot.x - width) + 16)
            castShadow(canvas, thing.foot - Point{width * 0.3, 2}, {width * 0.7, width * 0.09},
                       0.5);
    }
    double row = 310;
    for (const auto &thing : things) {
        drawUndergrowth(canvas, row, thing.foot.y);
        row = thing.foot.y;
        plant(canvas, thing.sprite, thing.foot, thing.height, 0.22 * ease(400, 320, row));
    }
}

} // namespace

std::vector<Shade> skyRamp()
{
    constexpr int STEPS = 14;
    std::vector<Shade> ramp;
    for (int step = 1; step <= STEPS; step++)
        ramp.push_back(toShade(mix(roleColour(SKY), HORIZON_SKY, 1.0 * step / STEPS)));
    return ramp;
}

Canvas drawBackdrop(const Sprites &sprites)
{
    // The view doubles every column, so the picture is drawn at twice its width.
    Canvas canvas = blankCanvas(640, 480);
    paint(canvas, extent(canvas), [](Point p) {
        const double down = saturate((p.y - 120) / 300);
        return coat(mix(roleColour(SKY), HORIZON_SKY, down * (0.4 + 0.6 * down)));
    });
    drawTreeline(canvas, sprites, {421, 4, 16, 0.78});
    drawTreeline(canvas, sprites, {431, 2, 21, 0.48});
    drawTreeline(canvas, sprites, {442, 2, 24, 0.22});
    // The floor ends in one plain shade of the forest floor, which the view continues downward.
    paint(canvas, {{0, 436}, {640, 480}}, [](Point p) {
        const Colour mottled = Colour{56, 84, 42} * (0.9 + 0.2 * noise({p.x / 12, p.y / 2}, 3));
        return coat(mix(mottled, {73, 97, 40}, ease(444, 480, p.y)), ease(436, 450, p.y));
    });
    return resized(canvas, 320, 480);
}

Canvas drawForest(const Sprites &sprites)
{
    Canvas canvas = blankCanvas(640, 480);
    drawMorningSky(canvas);
    drawTreeline(canvas, sprites, {236, 56, 7, 1});
    drawTreeline(canvas, sprites, {264, 36, 15, 0.72});
    drawTreeline(canvas, sprites, {FAR_SHORE, 2, 34, 0.42});
    drawLake(canvas);
    paint(canvas, {{0, 300}, {640, 480}},
          [](Point p) { return coat(groundColour(p), p.y - shoreline(p.x)); });
    drawForeground(canvas, sprites);
    return canvas;
}
