/*
 * Both loaders walk their text file in step with the table, so a number's position in the file is
 * its index.
 */
#include "game/faktload.h"

#include <fstream>

float faktarray[300];
unsigned char intensity[256];

void loadfaktor(float *faktarray)
{
    std::ifstream text("faktor.txt");
    float value = 0;
    for (int i = 0; i < FAKT_ENTRIES && text >> value; i++)
        faktarray[i] = value;
}

void loadintensity(unsigned char *intensity)
{
    std::ifstream text("intens.txt");
    int value = 0;
    for (int i = 0; i < 256 && text >> value; i++)
        intensity[i] = value & 0xFF;
}
