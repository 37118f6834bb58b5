/*
 * Composes the run screen in the off-screen buffer bmp and copies all or part of it to the
 * display. The 3D half, the map half and the compass are sub-bitmaps that share bmp's pixels, so
 * what is drawn in them is already in place. initall sets the screen mode before it calls
 * initbitmaps, which cuts a sub-bitmap out of screen. Colours go through temp, which setpal and
 * setpalcolor update and save writes out with the picture.
 */
#include "game/cfil.h"

#include "common/fatal.h"
#include "common/types.h"
#include "game/input.h"
#include "platform/dos.h"
#include "platform/driver.h"

#include <algorithm>

constexpr int COLOUR_MARKER = 65;
constexpr int COLOUR_SKY = 140;
constexpr int COMPASS_TOP = 414;
constexpr int COMPASS_SIDE = 64;

BITMAP *bmp, *halfscreen, *maphalfscreen, *halfhalfscreen, *compassrot;
BITMAP *tmpbak, *messageboxbak, *markbak;
BITMAP *lengdmap, *colormapbmp, *realcolormap, *screenmap;
BITMAP *stamp, *compasspic, *norrpil, *background, *siffror, *siffrorbak, *kartkont;
PALETTE temp;

static BITMAP *made(BITMAP *bitmap)
{
    if (!bitmap)
        fatal("Not enough memory for the game's bitmaps.\n");
    return bitmap;
}

static BITMAP *newbitmap(int w, int h)
{
    BITMAP *bitmap = made(create_bitmap(w, h));
    clear_bitmap(bitmap);
    return bitmap;
}

static BITMAP *loadpicture(const char *namn)
{
    BITMAP *picture = load_pcx(namn, temp);
    if (!picture)
        fatal("Felaktigt filnamn: ", namn);
    return picture;
}

void initbitmaps()
{
    lengdmap = newbitmap(VIEWW, SCREENH);
    colormapbmp = newbitmap(WIDTH, WIDTH);
    realcolormap = newbitmap(WIDTH, WIDTH);
    screenmap = made(create_sub_bitmap(screen, 0, 0, 520, 520));
    bmp = newbitmap(SCREENW, SCREENH);
    tmpbak = newbitmap(SCREENW, SCREENH);
    messageboxbak = newbitmap(320, 200);
    markbak = newbitmap(320, 40);

    halfscreen = made(create_sub_bitmap(bmp, 0, 0, VIEWW, SCREENH));
    maphalfscreen = made(create_sub_bitmap(bmp, VIEWW, 0, SCREENW - VIEWW, SCREENH));
    halfhalfscreen = made(create_sub_bitmap(bmp, 0, SCREENH / 2, VIEWW, SCREENH / 2));

    stamp = loadpicture("stamp.pcx");
    compasspic = loadpicture("rose.pcx");
    norrpil = loadpicture("norrpil.pcx");
    background = loadpicture("backg.pcx");
    siffror = loadpicture("siffror.pcx");
    siffrorbak = loadpicture("siffrorb.pcx");
    kartkont = loadpicture("kartkont.pcx");

    compassrot = made(create_sub_bitmap(bmp, VIEWW, COMPASS_TOP, COMPASS_SIDE, COMPASS_SIDE));
    // temp holds the palette of kartkont.pcx here, the picture loaded last. Its entries 68 and 69
    // survive; fixapal replaces the others.
    fixapal(temp);
    set_palette(temp);
}

void initall(char *, int GFXMODE)
{
    if (!startlibrary() || install_timer() != 0 || install_keyboard() != 0 ||
        !setdrivermode(GFXMODE)) {
        conprint(allegro_error);
        conprint("\n");
        std::exit(1);
    }
    set_window_title("Kvistra");
    puttext(screen, "Loading...", 10, 10, COLOUR_WHITE);
    initbitmaps();
    install_mouse();
}

void exitallegro()
{
    allegro_exit();
}

static void setrgb(RGB &entry, int r, int g, int b)
{
    entry.r = r;
    entry.g = g;
    entry.b = b;
}

void fixapal(RGB *pal)
{
    // Masking repeats a grey ramp of 64 steps: entry 200 gets 200 & 63 = 8.
    for (int i = 0; i < PAL_SIZE; i++)
        if (i < 64 || i >= 70)
            setrgb(pal[i], i & 63, i & 63, i & 63);
    setrgb(pal[64], 0, 0, 63);
    setrgb(pal[65], 0, 0, 43);
    setrgb(pal[66], 0, 40, 0);
    setrgb(pal[67], 40, 0, 0);
}

void setpal(unsigned char *pl)
{
    for (int i = 0; i < PAL_SIZE; i++)
        setrgb(temp[i], pl[3 * i], pl[3 * i + 1], pl[3 * i + 2]);
    set_palette(temp);
}

void setpalcolor(int col, int r, int g, int b)
{
    get_palette(temp);
    setrgb(temp[col], r, g, b);
    set_palette(temp);
}

unsigned char **getbmppointer()
{
    return bmp->line;
}

unsigned char *getbmpcolormap()
{
    // A memory bitmap's rows lie end to end, so the first row's address serves the whole y * WIDTH
    // + x grid.
    return colormapbmp->line[0];
}

unsigned char *getrealcolormap()
{
    return realcolormap->line[0];
}

unsigned char *getlengdmap()
{
    return lengdmap->line[0];
}

void puttext(BITMAP *dest, const char *text, int x, int y, int col)
{
    textout_ex(dest, font, text, x, y, col, 0);
}

void putdigit(BITMAP *strip, int nr, BITMAP *dest, int x, int y)
{
    masked_blit(strip, dest, 30 * nr - 30, 0, x, y, 30, 30);
}

void clearlenmap()
{
    clear_to_color(lengdmap, 127);
}

void clearhalfscreen(int z)
{
    // For z below -50 the corners come in reverse order; the library swaps them, so z = -60 covers
    // rows -10 to 0 and row 0 still gets painted.
    rectfill(bmp, 0, 0, VIEWW - 1, z + 50, COLOUR_SKY);
    blit(background, bmp, 0, 0, 0, z + 50, VIEWW, SCREENH);

    // Downhill the ground leaves rows below the backdrop open. Row 0 is always painted by now.
    const int rows = std::min(background->h, SCREENH);
    const unsigned char bottom = getpixel(background, 0, rows - 1);
    // Rows are written directly here, without the library's clipping, so the start may not be
    // negative. With z = -100 and a backdrop of 200 rows, filling runs from row 150 to 479.
    for (int y = std::max(z + 50 + rows, 1); y < SCREENH; y++)
        std::fill_n(bmp->line[y], VIEWW, bottom);
}

// Clearing the map half also wipes the compass, which lies inside it, so the compass must be drawn
// after the map.
void rotatethemap(int i, int x, int y)
{
    clear_bitmap(maphalfscreen);
    // i & 255 wraps negative turns too, -1 becoming 255; x is a screen column, hence the shift by
    // VIEWW.
    rotate_sprite(maphalfscreen, colormapbmp, x - VIEWW, y, itofix(i & 255));
}

void rotatethecompass(int i)
{
    clear_bitmap(compassrot);
    rotate_sprite(compassrot, compasspic, 0, 0, itofix(i & 255));
}

void skrivkontrolltext(int)
{
    masked_blit(stamp, bmp, 0, 0, 71, 200, 178, 26);
}

void copytoscreen(int)
{
    blit(bmp, screen, 0, 0, 0, 0, SCREENW, SCREENH);
}

void copyhalftoscreen(int *)
{
    blit(halfscreen, screen, 0, 0, 0, 0, VIEWW, SCREENH);
}

void copycompasstoscreen()
{
    blit(compassrot, screen, 0, 0, VIEWW, COMPASS_TOP, COMPASS_SIDE, COMPASS_SIDE);
}

void showbuffer()
{
    turnoffmouse();
    copytoscreen(0);
    turnonmouse();
}

// A map row is 512 long and a screen row 640, so each row is copied by itself; map rows 480 to 511
// are left out. columns may not exceed WIDTH, or the next map row would show.
void copymaprows(const unsigned char *curves, unsigned char *sc2, int columns)
{
    for (int y = 0; y < SCREENH; y++)
        std::copy_n(curves + y * WIDTH, columns, sc2 + y * SCREENW);
}

// The strict bounds keep the 2 by 2 mark out of the 3D view: the smallest x1ny, 321, starts it at
// column 320.
void hereiam(int x1ny, int y1ny)
{
    if (x1ny > VIEWW && x1ny < SCREENW && y1ny > 0 && y1ny < SCREENH)
        rectfill(screen, x1ny - 1, y1ny - 1, x1ny, y1ny, COLOUR_MARKER);
}

// sc2 has to be bmp's own pixels, since showbuffer copies bmp. The 480 columns leave 160 free.
void showway(unsigned char *curves, unsigned char *sc2)
{
    clear_bitmap(bmp);
    copymaprows(curves, sc2, 480);
    showbuffer();
}

int save(const char *fil)
{
    return save_pcx(fil, screen, temp);
}

void savepcx()
{
    save("utfil.pcx");
}

void putlengdmap()
{
    blit(lengdmap, screen, 0, 0, 0, 0, VIEWW, SCREENH);
}

void skrivsiffror(int x1, int x2, int len, unsigned char *tal)
{
    textprintf_ex(bmp, font, 340, 20, COLOUR_WHITE, 0, "x1 = %d", x1);
    textprintf_ex(bmp, font, 400, 20, COLOUR_WHITE, 0, "x2 = %d", x2);
    textprintf_ex(bmp, font, 460, 20, COLOUR_WHITE, 0, "len = %d", len);
    for (int k = 0; k < len && k < 40; k++)
        textprintf_ex(bmp, font, 560, 11 * k + 2, COLOUR_WHITE, 0, " = %d", tal[k]);
}

void putmini(unsigned char *bl, int ant)
{
    // Shows the first 256 bytes of each 1024-byte block as a 16 by 16 tile, with tiles starting 20
    // columns apart.
    for (int i = 0; i < ant; i++)
        for (int j = 0; j < 256; j++)
            putpixel(screen, 20 * i + j % 16, j / 16, bl[1024 * i + j]);
}
