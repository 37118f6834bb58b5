/*
 * Shapes the coarse grid by scattering single high points and growing hills around them. Ridges
 * and extra peaks each end in a levita run, which turns their points into slopes; knolls and
 * smoothing change the heights directly. The stages read hmax as the ceiling of the relief, so it
 * must be set before the first of them.
 */
#include "terrain/relief.h"

#include "terrain/coarse.h"

#include <utility>

static void liftneighbours(int x, int y, int r1, int r2, int r3, int pipi)
{
    const int a = Z(x, y);
    // The drop depends on which third of the ceiling the cell lies in: with hmax 4500 the bounds
    // are 1500 and 3000.
    const int rn = a < hmax / 3 ? r1 : a > (hmax + hmax) / 3 ? r3 : r2;
    const int pi = pipi * rn / 10;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            const int c = dx && dy ? 7 : 5; // the distance, in fifths of a cell
            const int q = mapnrnd(pi) * c / 5;
            // 7 / 5 stands in for the square root of 2. From a height of 100 with a drop of 10 the
            // limit is 90 straight ahead and 86 diagonally; the jitter is stretched alike.
            const int limit = a - rn * c / 5;
            if (Z(x + dx, y + dy) < limit) {
                set(x + dx, y + dy, limit + q);
                // The flag goes to the cell that did the lifting, not to the lifted neighbour.
                coarsecell(x, y).t |= RIDGE_FLAG;
            }
        }
    }
}

void levita(int ir1, int ir2, int ir3, int lr1, int lr2, int lr3, int pipi)
{
    // Lifted cells ahead are visited later in the same pass, so one pass carries a slope right
    // across the grid. The second pass does the same for the opposite direction. Both stay off the
    // border because the neighbours must exist.
    for (int x = 1; x <= EW - 2; x++)
        for (int y = 1; y <= NS - 2; y++)
            liftneighbours(x, y, ir1, ir2, ir3, pipi);
    for (int x = EW - 3; x >= 2; x--)
        for (int y = NS - 3; y >= 2; y--)
            liftneighbours(x, y, lr1, lr2, lr3, pipi);
}

static void spread(const reliefparams &p)
{
    levita(p.rna1, p.rna2, p.rna3, p.rnb1, p.rnb2, p.rnb3, p.pipi);
}

// Scatters a ridge's points from (i1, j1) toward (i2, j2); i is the axis it mainly runs along.
static void walkridge(int i1, int j1, int i2, int j2, bool alongx, int h, int h2, int thinning)
{
    // Makes i ascend, taking j along. If both ends are equal the loop is empty, so its divisions
    // never meet a zero.
    if (i1 > i2) {
        std::swap(i1, i2);
        std::swap(j1, j2);
    }
    for (int i = i1; i < i2; i++) {
        if (maprnd(thinning) != 0)
            continue;
        const int j = j1 + (j2 - j1) * (i - i1) / (i2 - i1);
        // Falls from h by nearly h2 along the ridge, or climbs if h2 is negative: with h 140, h2
        // 30 and i from 10 to 20, the middle lies at 125 before the random addition.
        const int c = (i - i1) * h2 / (i1 - i2) + h + maprnd(thinning);
        const int x = alongx ? i : j, y = alongx ? j : i;
        if (x > 0 && x < EW && y > 0 && y < NS) {
            set(x, y, c);
            coarsecell(x, y).t |= RIDGE_FLAG;
        }
    }
}

void harjanteet(const reliefparams &p)
{
    if (p.har == 0)
        return;
    for (int ridge = 0; ridge < p.har; ridge++) {
        const int x = maprnd(EW);
        const int y = maprnd(NS);
        const int x2 = x + mapnrnd(p.hpit_il);
        const int y2 = y + mapnrnd(p.hpit_pe);
        const int h = p.ako + maprnd(p.lisko);
        const int h2 = mapnrnd(p.mero);
        // Walking along the longer axis leaves no gaps in the line other than those from thinning.
        if (absv(y - y2) < absv(x - x2))
            walkridge(x, y, x2, y2, true, h, h2, p.mero / 8);
        else
            walkridge(y, x, y2, x2, false, h, h2, p.mero / 8);
    }
    spread(p);
}

void lisahuiput(const reliefparams &p)
{
    if (p.ph == 0)
        return;
    for (int peak = 0; peak < p.ph; peak++) {
        const int x = maprnd(EW);
        const int y = maprnd(NS);
        // Rises by a fraction of what is missing to hmax: with pmk 20 the divisor is 7 to 26, so a
        // cell at 500 under a ceiling of 4500 gains 571 to 153.
        const int z = Z(x, y);
        set(x, y, (hmax - z) / (maprnd(p.pmk) + p.pmk / 3 + 1) + z);
    }
    spread(p);
}

// A low octagonal cone in the square whose corner is (x, y), clipped to the grid.
static void raiseknoll(int x, int y, int size, int steepness)
{
    const int half = size / 2;
    for (int s = max(1, -x); s < min(size, EW - x); s++) {
        for (int vs = max(1, -y); vs < min(size, NS - y); vs++) {
            // A third of the shorter offset plus the longer one gives the octagon. With half 10,
            // offsets 6 and 3 leave d = 10 - 7 = 3; outside the cone d is clamped to 0 and adds
            // nothing.
            const int g = absv(half - s), f = absv(half - vs);
            int d = half - (min(f, g) / 3 + max(f, g));
            fit(d, 0, 255);
            set(x + s, y + vs, Z(x + s, y + vs) + steepness * d / 4);
        }
    }
}

void jaakausi(const reliefparams &p)
{
    for (int knoll = 0; knoll < p.jk; knoll++) {
        const int size = maprnd(p.jkh) + 3;
        const int steepness = maprnd(p.jkk / 7) + p.jkk * 6 / 7;
        // Centres the knoll on the drawn cell; the corner can therefore be negative, which
        // raiseknoll clips.
        const int x = maprnd(EW) - size / 2;
        const int y = maprnd(NS) - size / 2;
        raiseknoll(x, y, size, steepness);
    }
}

void tasaus(int tas)
{
    if (tas == 0)
        return;
    for (int x = 1; x <= EW - 2; x++) {
        for (int y = 1; y <= NS - 2; y++) {
            // Works in place, so the left and upper neighbours are already smoothed. With tas 3, a
            // cell of 100 whose neighbours sum to 600 becomes (700 + 450) / 10 = 115.
            const int n = Z(x - 1, y) + Z(x + 1, y) + Z(x, y - 1) + Z(x, y + 1);
            set(x, y, ((10 - tas) * Z(x, y) + tas * n / 4) / 10);
        }
    }
}
