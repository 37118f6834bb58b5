#include "view/sprites.h"

#include "game/run.h"
#include "terrain/nyolfunc.h"
#include "view/pcxload.h"
#include "view/scale.h"
#include "view/viewtables.h"

#include <algorithm>
#include <cmath>

constexpr int SIGHT = 50;       // cells to each side of the runner
constexpr int HALF_FIELD = 210; // 50 steps more than the view, for sprites that reach into it

enum : char { TREE, STONE, FLAG, KINDS }; // the values of scalefunc

static const struct {
    int slot;
    decltype(&loadpcxscale2) read;
    decltype(&scaleC20) draw;
} kinds[KINDS] = {{TREE_SLOT, loadpcxscale2, scaleC20},
                  {STONE_SLOT, loadpcxscale3, scaleC21},
                  {FLAG_SLOT, loadpcxscale4, scaleC22}};

static const struct {
    const char *filnamn;
    int width; // in multiples of melangd
    char kind, scalefakt;
} pictures[SPRITE_CODES - 1] = {{"tall.pcx", 242, TREE, 3},   {"tall2.pcx", 182, TREE, 2},
                                {"gran.pcx", 242, TREE, 2},   {"gran2.pcx", 162, TREE, 2},
                                {"sten1.pcx", 81, STONE, 1},  {"sten2.pcx", 81, STONE, 1},
                                {"kontroll.pcx", 30, FLAG, 1}};

t_data *treedata;
unsigned char *bildminneScale;
int antaltree, antalstenar, kontrollpic;

void initscale(t_data *treedata)
{
    initsteptables();
    int imoff = 0;
    for (const auto &picture : pictures) {
        *treedata++ = {picture.width * melangd, picture.kind, imoff, picture.scalefakt};
        imoff += kinds[int(picture.kind)].slot;
    }
}

// In slot order: the tree reader clears a row more than its slot holds.
void loadallscaleimages(unsigned char *bildminneScale, t_data *treedata)
{
    antaltree = antalstenar = 0;
    for (int k = 0; k < SPRITE_CODES - 1; k++) {
        const int kind = pictures[k].kind;
        kinds[kind].read(pictures[k].filnamn, bildminneScale + treedata[k].imoff);
        antaltree += kind == TREE;
        antalstenar += kind == STONE;
        if (kind == FLAG)
            kontrollpic = k + 1;
    }
}

bool isstone(int code)
{
    return code > antaltree && code <= antaltree + antalstenar;
}

// Angle steps from the view heading to a table angle, across east where that is nearer.
static int bearing(int t, int vinkel)
{
    if (vinkel < 320 && t > TURN - HALF_FIELD)
        t -= TURN;
    else if (vinkel >= 960 && t < HALF_FIELD)
        t += TURN;
    return t - vinkel;
}

// Stands a sprite at column sx, d position units away, on ground `height` above the eye.
static void putsprite(const t_data &sprite, unsigned char *bm, int sx, int d, int height,
                      int horizon)
{
    if (d <= 32 || sprite.scalefunc < 0 || sprite.scalefunc >= KINDS)
        return;
    const int w = sprite.widthmul / d;
    if (w < 4 || w > 256)
        return;
    const int ground = horizon - height * (1 << (talet - 10)) / d;
    const int h = w << (sprite.scalefakt - 1);
    const int minlen = std::min(d - 32, 1016) >> 3;
    kinds[int(sprite.scalefunc)].draw(sx - (w >> 1), ground - h, bm + sprite.imoff, w, h, minlen);
}

void puttrees(POINT me, POINT rikt, int vinkel, unsigned char *treemap, int *treeangle,
              unsigned char *bm, unsigned int *maph, t_data *treedata)
{
    const int mx = (me.x & 15) >> 1, my = (me.y & 15) >> 1;
    const int nx = me.x >> 4, ny = me.y >> 4;
    const int *angles = treeangle + (mx + 8 * my) * ANGLE_WINDOW * ANGLE_WINDOW +
                        ANGLE_WINDOW / 2 * (ANGLE_WINDOW + 1); // at the runner's own cell

    for (int y = std::max(ny - SIGHT, 0); y < std::min(ny + SIGHT, WIDTH); y++) {
        for (int x = std::max(nx - SIGHT, 0); x < std::min(nx + SIGHT, WIDTH); x++) {
            const int code = treemap[y * WIDTH + x];
            if (code == 0)
                continue;
            const int aside = bearing(angles[(y - ny) * ANGLE_WINDOW + x - nx], vinkel);
            if (aside <= -HALF_FIELD || aside >= HALF_FIELD)
                continue;
            const int dx = 16 * (x - nx) + 8 - 2 * mx, dy = 16 * (y - ny) + 8 - 2 * my;
            const int d = rund(float(std::sqrt(double(dx * dx + dy * dy))));
            putsprite(treedata[code - 1], bm, VIEWW / 2 + aside, d, int(maph[y * WIDTH + x] - me.z),
                      SCREENH - 1 + rikt.z);
        }
    }
}
