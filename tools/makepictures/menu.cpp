#include "tools/makepictures/menu.h"

#include "tools/makepictures/lettering.h"
#include "tools/makepictures/widgets.h"

namespace
{

constexpr int TRANSITION_FRAMES = 36;
const Colour PANEL_GREEN = roleColour(BOARD);
constexpr Colour CREAM = {255, 239, 182};
const Colour BUTTON_ORANGE = roleColour(BUTTON_FACE);
constexpr Box PANEL = {{243, 139}, {428, 355}};

// A button with the first and the last pixel of the area in which the game takes its clicks.
struct Button {
    const char *label;
    Point first, last;
};

constexpr Button BUTTONS[] = {
    {"New map", {261, 157}, {329, 187}}, {"Choose course", {261, 189}, {387, 219}},
    {"Runners", {261, 221}, {354, 251}}, {"Run", {261, 250}, {337, 280}},
    {"Exit", {261, 306}, {351, 336}},
};

// Draws the name of the game, with a control flag for the dot of the i, and the subtitle.
void drawTitle(Canvas &canvas)
{
    constexpr Point ANCHOR = {335, 90};
    constexpr Point DOT = {303.5, 26};
    writeCentred(canvas, "Kvistra", ANCHOR + Point{-2, 4}, {58, 16, PANEL_GREEN * 0.6});
    writeCentred(canvas, "Kvistra", ANCHOR, {58, 16, PANEL_GREEN});
    writeCentred(canvas, "Kvistra", ANCHOR, {58, 10, CREAM});
    writeCentred(canvas, "Kvistra", ANCHOR + Point{0, -1}, {58, 7.5, WHITE});
    const Box flag = grown({DOT, DOT}, 9.5);
    fillBox(canvas, grown(flag, 3), PANEL_GREEN);
    drawFlagFace(canvas,
                 {flag.low, {flag.high.x, flag.low.y}, flag.high, {flag.low.x, flag.high.y}});
    writeCentred(canvas, "Orienteering in the northern forest", {335, 122.5},
                 {11.2, 1.8, PANEL_GREEN});
}

// Draws the board behind the buttons, with a little course in its empty corner.
void drawPanel(Canvas &canvas)
{
    fillBox(canvas, {PANEL.low + Point{-4, 4}, PANEL.high + Point{-4, 4}}, INK, 0.3);
    fillBox(canvas, PANEL, PANEL_GREEN);
    fillBox(canvas, grown(PANEL, -4), CREAM, 0.6);
    fillBox(canvas, grown(PANEL, -5), PANEL_GREEN);
    const Colour faint = mix(PANEL_GREEN, CREAM, 0.45);
    strokePath(canvas, {{379, 319}, {382, 334}, {367, 329}, {379, 319}}, 1.5, faint);
    strokeLine(canvas, {382, 316}, {395, 296}, 1.5, faint);
    strokePath(canvas, arc({401, 287}, {8, 8}, 0, 360), 1.5, faint);
}

// Draws a flat button, so that the game's bevel stands out when the pointer is over it.
void drawButton(Canvas &canvas, const Button &button)
{
    const Box box = {button.first, button.last + Point{1, 1}};
    fillBox(canvas, box, BUTTON_ORANGE * 0.62);
    fillBox(canvas, grown(box, -1), BUTTON_ORANGE);
    const Point anchor = {(box.low.x + box.high.x + 1) / 2, box.low.y + 19.5};
    writeCentred(canvas, button.label, anchor + Point{0, 1}, {9.8, 1.8, BUTTON_ORANGE * 0.5});
    writeCentred(canvas, button.label, anchor, {9.8, 1.6, WHITE});
}

} // namespace

Canvas drawMenu(Canvas forest)
{
    drawTitle(forest);
    drawPanel(forest);
    for (const Button &button : BUTTONS)
        drawButton(forest, button);
    return forest;
}

std::vector<Image> openControlCircle(const Image &menu, const Image &map, Point centre)
{
    const double farthest = length(
        {std::max(centre.x, menu.width - centre.x), std::max(centre.y, menu.height - centre.y)});
    std::vector<Image> frames(TRANSITION_FRAMES, menu);
    for (int number = 1; number < TRANSITION_FRAMES; number++) {
        const double t = number / (TRANSITION_FRAMES - 1.0);
        const double radius = (farthest + 1) * t * (0.3 + 0.7 * t);
        uint8_t *pixels = frames[number].indices.data();
        for (int y = 0, i = 0; y < menu.height; y++) {
            for (int x = 0; x < menu.width; x++, i++) {
                const double beyond = length({x - centre.x, y - centre.y}) - radius;
                if (beyond < 0)
                    pixels[i] = map.indices[i];
                else if (beyond < 4 + 8 * t)
                    pixels[i] = COURSE_PURPLE;
            }
        }
    }
    return frames;
}
