#include "view/viewtables.h"

#include "common/fatal.h"
#include "terrain/nyolfunc.h"

#include <cmath>

constexpr int SPAN_PAIRS = 16 * SPAN_ENDS;
constexpr int SPAN_LENGTHS = 100;
constexpr int SPAN_SLOT = 5050; // bytes for the lists of one pair

myrikts2 ***allrikt;
unsigned char ***bildoff;
int *treeangle;

// One axis of a ray that is being walked.
struct rayaxis {
    int position; // in position units
    int step;     // 1 or -1
    int length;   // steps taken
};

// The middle of a sub-position, in position units.
static int middlex(int s)
{
    return 2 * (s % 8) + 1;
}

static int middley(int s)
{
    return 2 * (s / 8) + 1;
}

myrikts2 ***makeriktmem()
{
    constexpr int rays = SUBPOSITIONS * RAY_HEADINGS;
    myrikts2 ***starts = zeroed<myrikts2 **>(SUBPOSITIONS);
    myrikts2 **headings = zeroed<myrikts2 *>(rays, " 0");
    myrikts2 *entries = zeroed<myrikts2>(rays * RAY_CROSSINGS, "a= 0 och i2=0");
    for (int s = 0; s < SUBPOSITIONS; s++)
        starts[s] = headings + s * RAY_HEADINGS;
    for (int ray = 0; ray < rays; ray++)
        headings[ray] = entries + ray * RAY_CROSSINGS;
    return starts;
}

// Going backward, a ray that lies on a boundary is already in the cell beyond it.
static char placeincell(const rayaxis &axis)
{
    const int place = axis.position & 15;
    return char(place == 0 && axis.step < 0 ? 15 : place);
}

static myrikts2 crossing(const rayaxis &x, const rayaxis &y, bool ycrossing)
{
    const float d = float(std::sqrt(double(x.length * x.length + y.length * y.length)));
    myrikts2 entry = {};
    entry.langd = rund(float(extended(1 << talet) / d));
    entry.rikt = ycrossing;
    entry.reallen = rund(d) >> 4;
    if (ycrossing)
        entry.rutdelx = placeincell(x);
    else
        entry.rutdely = placeincell(y);
    return entry;
}

// Walks a line unit by unit and notes each cell boundary that it meets.
static void traceray(myrikts2 *ray, int xled, int yled, int rx, int ry)
{
    rayaxis x = {xled + 1040, rx > 0 ? 1 : -1, 0};
    rayaxis y = {yled + 1040, ry > 0 ? 1 : -1, 0};
    int err = 0;
    for (int k = 0; k < RAY_CROSSINGS;) {
        const bool ystep = err >= 0;
        rayaxis &axis = ystep ? y : x;
        err += ystep ? -std::abs(rx) : std::abs(ry);
        axis.position += axis.step;
        axis.length++;
        if (axis.position % 16 == 0)
            ray[k++] = crossing(x, y, ystep);
    }
}

void initallrikt(myrikts2 ***allrikt, int *sin1280, int *cos1280)
{
    for (int s = 0; s < SUBPOSITIONS; s++)
        for (int a = 0; a < RAY_HEADINGS; a++)
            traceray(allrikt[s][a], middlex(s), middley(s), cos1280[a], sin1280[a]);
}

unsigned char ***bildoffmem()
{
    unsigned char ***pairs = zeroed<unsigned char **>(SPAN_PAIRS);
    unsigned char **lists = zeroed<unsigned char *>(SPAN_PAIRS * SPAN_LENGTHS);
    unsigned char *texels = zeroed<unsigned char>(SPAN_PAIRS * SPAN_SLOT);
    for (int pair = 0; pair < SPAN_PAIRS; pair++) {
        pairs[pair] = lists + pair * SPAN_LENGTHS;
        for (int n = 1; n < SPAN_LENGTHS; n++)
            pairs[pair][n] = texels + pair * SPAN_SLOT + n * (n - 1) / 2;
    }
    return pairs;
}

// The texel l / n of the way from column a of the bottom edge to end point e.
static int spantexel(int a, int e, int l, int n)
{
    const auto q = [l, n](int distance) { return rund(float(distance * l) / float(n)); };
    if (e < 16)
        return (15 - q(e)) * 16 + a - q(a);
    if (e < 32)
        return (15 - q(15)) * 16 + a + q(e - 16 - a);
    return (15 - q(47 - e)) * 16 + a + q(15 - a);
}

void initbildoff(unsigned char ***boff)
{
    for (int pair = 0; pair < SPAN_PAIRS; pair++)
        for (int n = 1; n < SPAN_LENGTHS; n++)
            for (int l = 0; l < n; l++)
                boff[pair][n][l] = spantexel(pair / SPAN_ENDS, pair % SPAN_ENDS, l, n);
}

int *memtreeangle()
{
    return zeroed<int>(SUBPOSITIONS * ANGLE_WINDOW * ANGLE_WINDOW);
}

// 0..1280 for an offset that lies on neither axis; just north of east is 1280, not 0.
static int heading(int xk, int yk)
{
    constexpr double stepsperradian = 203.724;
    const extended radians = std::atan2(double(std::abs(yk)), double(std::abs(xk)));
    const int steps = rund(float(radians * stepsperradian));
    if (xk > 0)
        return yk > 0 ? steps : TURN - steps;
    return yk > 0 ? TURN / 2 - steps : TURN / 2 + steps;
}

void inittreeangle(int *t_angle)
{
    constexpr int centre = ANGLE_WINDOW / 2;
    for (int s = 0; s < SUBPOSITIONS; s++)
        for (int b = 0; b < ANGLE_WINDOW; b++)
            for (int a = 0; a < ANGLE_WINDOW; a++)
                *t_angle++ =
                    heading((a - centre) * 16 - middlex(s), (b - centre) * 16 - middley(s));
}
