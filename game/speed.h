// How fast the runner moves over the terrain, and how he keeps to a path.
//
// Positions are fine ones (1/256 position unit); rikt_x and rikt_y are the sine and the cosine
// of the heading, scaled by 1024. A look-ahead beyond the grid sees the nearest edge cell.
#pragma once

constexpr int pathsencitivity = 9; // the runner follows a path while his counter is above this

extern int pathfollowtype; // ground code of the path on which the counter last counted up

// Penalty of a height difference; a gentle descent gives a small negative one.
float heightfakt(int deltaheight);

// Penalty of the ground, or of the followed path while one is followed.
float groundfakt(int thisground, int pathfollow, int pathfollowtype);

// 1 if the ground can be entered.
int validway(int thisground);

// The speed factor of the next move, 1 on easy level ground. Updates the path-follow counter.
float runningfactortest(unsigned int *mapheight, unsigned char *ground, float me_x, float me_y,
                        int rikt_x, int rikt_y, int &pathfollow);

// The heading nearest to `vinkel` that has a path six cells ahead. Without one, `vinkel`
// itself, and the counter goes down.
int follow_the_path(unsigned char *ground, float me_x, float me_y, int vinkel, int &pathfollow);

// A simpler rule with three speeds; here rikt_x is added to x and rikt_y to y.
float runningfactor(unsigned int *mapheight, unsigned char *ground, float me_x, float me_y,
                    int rikt_x, int rikt_y);
