#include "tools/makepictures/trees.h"

namespace
{

constexpr int TREE_WIDTH = 256;
constexpr double MIDDLE = TREE_WIDTH / 2.0;

struct Trunk {
    double top, foot; // rows
    double radius;    // at breast height
    double taper;     // share of the radius lost at the top
    double sway;      // how far it strays from the middle
    Colour upperBark;
    uint32_t seed;
};

struct Needles {
    Colour shadow, body, sunlit;
};

struct Pine {
    int height;
    double crownBase; // row of the lowest living limb
    int limbs;
    double sway;
    uint32_t seed;
};

struct Spruce {
    double reach;   // of the lowest boughs
    double skirt;   // row where they leave the trunk
    double droop;   // fall of a bough for its length
    double spacing; // between the lowest tiers
    Needles needles;
    uint32_t seed;
};

constexpr Colour LOWER_BARK = {122, 102, 86};
constexpr Needles PINE_NEEDLES = {{20, 42, 34}, {54, 94, 56}, {134, 162, 84}};

// The colour of needles in light from 0 to 1.
Colour needleColour(const Needles &needles, double light)
{
    return mix(mix(needles.shadow, needles.body, 2 * light), needles.sunlit, 2 * light - 1);
}

// How far up the trunk a row is, from 0 to 1.
double climb(const Trunk &trunk, double y)
{
    return (trunk.foot - y) / (trunk.foot - trunk.top);
}

// The middle of the trunk in a row.
Point trunkAt(const Trunk &trunk, double y)
{
    const double up = climb(trunk, y);
    return {MIDDLE + trunk.sway * up * direction(up * 430).y, y};
}

// Draws a round trunk with a flared foot, furrowed below and flaky above.
void drawTrunk(Canvas &canvas, const Trunk &trunk)
{
    paint(canvas, {{MIDDLE - 28, trunk.top}, {MIDDLE + 28, trunk.foot}}, [&](Point p) {
        const double up = climb(trunk, p.y);
        const double flare = ease(26, -16, trunk.foot - p.y);
        const double radius =
            trunk.radius * (1 - trunk.taper * up * (0.4 + 0.6 * up * up) + 0.6 * flare);
        const double side = (p.x - trunkAt(trunk, p.y).x) / radius;
        const double smooth = ease(0.2, 0.5, up + 0.3 * (noise({p.x / 4, p.y / 14}, 3) - 0.5));
        const double plates = ease(0.2, 0.6, fractal({p.x / 2.6, p.y / 11}, 2, trunk.seed));
        Colour bark = mix(LOWER_BARK, trunk.upperBark, smooth);
        bark = mix(bark, {84, 106, 56}, 2.2 * flare * noise(p * 0.25, 8));
        const double light = 0.48 + 0.66 * ease(-1, 0.7, side);
        const double furrows = 1 - (0.42 - 0.24 * smooth) * (1 - plates);
        return coat(bark * (light * furrows), (1 - std::fabs(side)) * radius + 0.5);
    });
}

// Draws a curved limb that thins toward its tip, lit along its upper side.
void drawLimb(Canvas &canvas, const Path &curve, double width, Colour bark)
{
    constexpr int STEPS = 10;
    for (const double lit : {0.0, 1.0}) {
        for (int step = 0; step < STEPS; step++) {
            const double thickness = width * (1 - 0.055 * step);
            const Point shift = Point{0.12, -0.22} * (lit * thickness);
            const Point from = bend(curve[0], curve[1], curve[2], 1.0 * step / STEPS);
            const Point to = bend(curve[0], curve[1], curve[2], (step + 1.0) / STEPS);
            strokeLine(canvas, from + shift, to + shift, thickness * (1 - 0.5 * lit),
                       bark * (0.48 + 0.42 * lit));
        }
    }
}

// Draws a fan of needles at the end of a shoot.
void drawTuft(Canvas &canvas, Dice &dice, Point base, double light)
{
    for (int needle = 0; needle < 6; needle++) {
        const Point way = direction(-15 + 35 * needle + roll(dice, 0, 35));
        const Colour colour = needleColour(PINE_NEEDLES, light - 0.14 * way.y + 0.1 * way.x);
        strokeLine(canvas, base, base + way * roll(dice, 4, 8), 1.7, colour);
    }
}

// Draws a cushion of pine needles, dark beneath and bright on top.
void drawCushion(Canvas &canvas, Dice &dice, Point centre, double radius, double light)
{
    const Point radii = {radius, radius * 0.55};
    const double tilt = roll(dice, -0.35, 0.35);
    const int tufts = static_cast<int>(radius * radius / 15);
    for (int tuft = 0; tuft < tufts; tuft++) {
        const double layer = 1.0 * tuft / tufts;
        Point offset = scatter(dice, radii) + Point{2, -6} * layer;
        offset.y += tilt * offset.x;
        const double facing = 0.12 * offset.x / radii.x - 0.2 * offset.y / radii.y;
        const double own = light + facing + 0.2 * layer + roll(dice, -0.2, 0.2);
        drawTuft(canvas, dice, centre + offset, own);
    }
}

// Draws a living limb with forks that each end in a cushion.
void drawPineBough(Canvas &canvas, Dice &dice, const Trunk &trunk, Point root, Point span,
                   double light)
{
    const Point pull = root + Point{span.x * 0.7, roll(dice, -14, 22)};
    const Point tip = root + span;
    drawLimb(canvas, {root, pull, tip}, 3 + std::fabs(span.x) / 34, trunk.upperBark * 0.82);
    light += 0.12 * span.x / MIDDLE;
    for (double t = 1; t > 0.3; t -= 12 / (length(span) + 1)) {
        const Point fork = bend(root, pull, tip, t - 0.1);
        const Point end =
            bend(root, pull, tip, t) + scatter(dice, {10, 15}) + Point{0, -22 * (1 - t)};
        drawLimb(canvas, {fork, {end.x, fork.y}, end}, 2.2, trunk.upperBark * 0.7);
        drawCushion(canvas, dice, end, roll(dice, 10, 21), light);
    }
}

// Draws limbs up through the crown on alternating sides; `spread` shortens those that point
// toward or away from the viewer.
void drawCrown(Canvas &canvas, Dice &dice, const Trunk &trunk, const Pine &pine, double spread,
               double light)
{
    const int limbs = static_cast<int>(pine.limbs * (0.3 + 0.7 * spread));
    for (int limb = 0; limb < limbs; limb++) {
        const double up = (limb + roll(dice, 0.2, 1)) / limbs;
        const double row =
            trunk.top + (pine.crownBase - trunk.top) * (1 - up) * (0.5 + 0.5 * spread);
        const double outline = std::sqrt(1.04 - up * up) * (0.75 + 0.25 * ease(0, 0.3, up));
        const double reach = 104 * spread * outline * roll(dice, 0.62, 1);
        const double rise = 22 * up + roll(dice, -14, 14);
        drawPineBough(canvas, dice, trunk, trunkAt(trunk, row),
                      {limb % 2 == 0 ? reach : -reach, -rise}, light + 0.08 * up);
    }
}

// Draws the dead stubs that a pine keeps below its crown.
void drawStubs(Canvas &canvas, Dice &dice, const Trunk &trunk, const Pine &pine)
{
    for (int stub = 0; stub < 5; stub++) {
        const double down = 0.08 * (stub + roll(dice, 0.2, 1));
        const Point root = trunkAt(trunk, pine.crownBase + down * (trunk.foot - pine.crownBase));
        const double reach = (stub % 2 == 0 ? -1 : 1) * roll(dice, 20, 48 - 6 * stub);
        const Point tip = root + Point{reach, roll(dice, 0, 16)};
        drawLimb(canvas, {root, root + Point{reach / 2, -6}, tip}, 4.6, LOWER_BARK);
    }
}

// Draws a pine from back to front.
Canvas drawPine(const Pine &pine)
{
    Canvas canvas = blankCanvas(TREE_WIDTH, pine.height);
    Dice dice = {pine.seed};
    const Trunk trunk = {64, 1.0 * pine.height, 8.4, 0.62, pine.sway, {204, 128, 74}, pine.seed};
    drawStubs(canvas, dice, trunk, pine);
    drawCrown(canvas, dice, trunk, pine, 0.75, 0.12);
    drawCrown(canvas, dice, trunk, pine, 1, 0.34);
    drawTrunk(canvas, trunk);
    drawCrown(canvas, dice, trunk, pine, 0.42, 0.42);
    return canvas;
}

// Draws a spruce bough that sags and lifts its tip: a dark curtain of twigs under lit shoots.
void drawSpruceBough(Canvas &canvas, Dice &dice, const Spruce &spruce, Point root, double reach,
                     double bearing)
{
    const Point way = direction(bearing); // y is positive toward the viewer
    const double fall = reach * (spruce.droop * (1.5 * ease(-10, 80, reach) - 0.5) + 0.14 * way.y);
    const Point tip = root + Point{reach * way.x, fall};
    const Point pull = root + Point{0.55 * reach * way.x, fall + 0.08 * reach};
    const double exposure = 0.56 + 0.24 * way.x + 0.14 * way.y + roll(dice, -0.08, 0.08);
    const int shoots = 5 + static_cast<int>(reach * 0.75);
    for (const bool hanging : {true, false}) {
        for (int shoot = 1; shoot <= shoots; shoot++) {
            const double t = 1.0 * shoot / shoots;
            const double size = (4 + reach * 0.17) * (1.25 - t * t);
            const double sideways = roll(dice, -1, 1) * (0.2 + std::fabs(way.y));
            const Point base = bend(root, pull, tip, t) + Point{sideways * size * 0.5, 0};
            const Point twig = hanging ? Point{0.4 * sideways, roll(dice, 0.4, 1.3)}
                                       : Point{0.45 * way.x + 0.5 * sideways, roll(dice, 0, 0.45)};
            const double light = exposure * (hanging ? 0.15 + 0.4 * t : 0.3 + 0.95 * t);
            strokeLine(canvas, base, base + twig * size, hanging ? 2.6 : 2,
                       needleColour(spruce.needles, light + roll(dice, -0.08, 0.08)));
        }
    }
}

// Draws, from the bottom up, the boughs of every tier that point in the given bearings.
void drawTiers(Canvas &canvas, Dice &dice, const Spruce &spruce,
               std::initializer_list<int> bearings)
{
    for (double row = spruce.skirt; row > 14;) {
        const double down = row / spruce.skirt;
        for (const int bearing : bearings) {
            const double reach = spruce.reach * down * (1.2 - 0.2 * down) * roll(dice, 0.76, 1) + 3;
            const Point root = {MIDDLE, row + down * roll(dice, -7, 7)};
            drawSpruceBough(canvas, dice, spruce, root, reach, bearing + roll(dice, -18, 18));
        }
        row -= spruce.spacing * (0.4 + 0.6 * down);
    }
}

// Draws a spruce from back to front.
Canvas drawSpruce(const Spruce &spruce)
{
    Canvas canvas = blankCanvas(TREE_WIDTH, 2 * TREE_WIDTH);
    Dice dice = {spruce.seed};
    drawTiers(canvas, dice, spruce, {55, 125});
    drawTrunk(canvas, {30, 2.0 * TREE_WIDTH, 8.5, 0.9, 0, {66, 52, 40}, spruce.seed});
    strokeLine(canvas, {MIDDLE, 3}, {MIDDLE, 40}, 3.4, spruce.needles.body);
    drawTiers(canvas, dice, spruce, {0, 180, 222, 318, 270});
    return canvas;
}

} // namespace

Canvas drawTallPine()
{
    return drawPine({4 * TREE_WIDTH, 350, 14, 7, 11});
}

Canvas drawBroadPine()
{
    return drawPine({2 * TREE_WIDTH, 250, 11, -8, 27});
}

Canvas drawDenseSpruce()
{
    return drawSpruce({124, 408, 0.36, 30, {{12, 32, 26}, {42, 88, 50}, {116, 158, 76}}, 5});
}

Canvas drawSlenderSpruce()
{
    return drawSpruce({108, 384, 0.6, 36, {{18, 38, 26}, {56, 96, 46}, {132, 160, 68}}, 9});
}
