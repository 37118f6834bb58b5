// The records and units that all subsystems share.
//
// A cell is one pixel of the map picture, a position unit 1/16 of a cell and an angle step
// 1/1280 of a turn (0 east, 320 south). Grids are indexed y * WIDTH + x.
#pragma once

constexpr int WIDTH = 512;   // side of every map grid
constexpr int TURN = 1280;   // angle steps in a full turn
constexpr int SCREENW = 640; // width of the screen and row stride of the off-screen buffer
constexpr int SCREENH = 480; // height of the screen
constexpr int VIEWW = 320;   // width of the 3D view and row stride of the depth buffer

// Floating-point intermediates. The maps depend on the 64-bit mantissa: double changes some.
using extended = long double;

// Ground codes. Shading spreads open land over 40..60 and light green over 244..248.
enum : unsigned char {
    GROUND_UNSHADED = 0,
    GROUND_STEEP = 2,
    GROUND_OPEN = 40,
    GROUND_OPEN_LAST = 60,
    GROUND_MARSH = 64,
    GROUND_LIGHTGREEN = 244,
    GROUND_DARKGREEN = 248,
    GROUND_GREEN_LAST = 251,
    GROUND_ROAD = 254,
    GROUND_PATH = 255,
};

// A position with its eye height, or a direction with the vertical view offset.
struct POINT {
    int x, y, z;
};

// A position in 1/256 position unit.
struct floatPOINT {
    float x, y;
    int z;
};

// One record of a route: a sample with its tick count, or a punch, which is a record with
// time 0 followed by one holding the time in units of 4 ticks.
struct savedot {
    int x, y;
    unsigned int time;
};

// What the route search knows of one cell.
struct pathmem {
    float totkost; // cost of the cheapest route found so far
    char visited;  // 0 unreached, 1 open, 2 done
    char from;     // 8 - 3 * dy - dx of the step that entered the cell
};

// One cell boundary crossed by a view ray.
struct myrikts2 {
    int langd;             // perspective factor, 2^talet / distance
    char rutdelx;          // where a horizontal boundary is crossed, 0..15
    char rutdely;          // where a vertical boundary is crossed, 0..15
    char rikt;             // 0 into the next column, 1 into the next row
    unsigned char reallen; // distance in whole cells
};

// How one sprite code is drawn.
struct t_data {
    int widthmul;   // drawn width times distance
    char scalefunc; // 0 scaleC20, 1 scaleC21, 2 scaleC22
    int imoff;      // offset of the picture in the sprite picture memory
    char scalefakt; // drawn height is width << (scalefakt - 1)
};

// A heading reduced into 0..1279.
inline int wrapangle(int vinkel)
{
    return (vinkel % TURN + TURN) % TURN;
}

inline bool ongrid(int x, int y)
{
    return x >= 0 && x < WIDTH && y >= 0 && y < WIDTH;
}

// True for the ground codes of paths and roads.
inline bool ispath(int ground)
{
    return ground >= GROUND_ROAD;
}
