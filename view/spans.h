// The span fillers: one column of the 3D view, two pixels wide, from row ybeg down to row yto.
//
// They keep ybeg at row 1 or below; the caller keeps yto on the screen. `lengd` is the distance
// in cells, and twice that goes into the depth buffer.
#pragma once

// Colours rows ybeg to yto - 1, and at least one.
void fyllyledsolidx2(int ybeg, int yto, int scx, unsigned char col, unsigned char lengd,
                     unsigned char *sc2);

// Show a line through rotation `bildnr` of ground picture set `bldoffset`, from x1 on its
// bottom edge to x2 on its top (1), right (2) or left (3) edge.
void fyllyledbild1(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset);
void fyllyledbild2(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset);
void fyllyledbild3(int ybeg, int yto, int scx, int x1, int x2, int bildnr, unsigned char *sc2,
                   unsigned char lengd, long bldoffset);

// The column routines check nothing. The first two fill downward, in the off-screen buffer and
// the depth buffer; the third draws the listed texels upward.
void fyllyledasm(unsigned char *dest, unsigned char colour, int count);
void fylllenasm(unsigned char *dest, unsigned char value, int count);
void bildasm(unsigned char *dest, const unsigned char *picture, const unsigned char *list,
             int count);

// Other looks for a span, without depth: one pixel wide, nothing at all, and only its top.
void fyllyledsolid(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2);
void fyllyledpattern(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2);
void fyllyledpatternx2(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2);
void fyllyledcyber(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2);
void fyllyledcyberx2(int ybeg, int yto, int scx, unsigned char col, unsigned char *sc2);

// Copies the unrotated picture of set `bldoff` to (x, y).
void ritabild(int x, int y, unsigned char *sc2, long bldoff);
