// makepictures DIR: draws every picture and animation of the game and writes them into DIR.
// The files come out byte for byte the same on every machine.

#include "tools/makepictures/boulders.h"
#include "tools/makepictures/formats.h"
#include "tools/makepictures/ground.h"
#include "tools/makepictures/mapsheet.h"
#include "tools/makepictures/menu.h"
#include "tools/makepictures/scenery.h"
#include "tools/makepictures/trees.h"
#include "tools/makepictures/widgets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

constexpr int FRAME_MILLISECONDS = 30;

struct Picture {
    const char *name;
    Canvas canvas;
    bool dithered = false; // only what the game never scales
};

// Every still picture at the size of its file.
std::vector<Picture> drawPictures(const Sprites &sprites)
{
    return {
        {"grn0.pcx", drawGround(FOREST_FLOOR)},
        {"sank0.pcx", drawGround(SEDGE_MARSH)},
        {"sank1.pcx", drawGround(WET_MARSH)},
        {"steep0.pcx", drawGround(ROCK)},
        {"path1.pcx", drawGround(EARTH_PATH)},
        {"path2.pcx", drawGround(EARTH_ROAD)},
        {"tall.pcx", resized(sprites.tallPine, 128, 256)},
        {"tall2.pcx", resized(sprites.broadPine, 128, 256)},
        {"gran.pcx", resized(sprites.denseSpruce, 128, 256)},
        {"gran2.pcx", resized(sprites.slenderSpruce, 128, 256)},
        {"sten1.pcx", resized(sprites.greyBoulder, 128, 128)},
        {"sten2.pcx", resized(sprites.mossyBoulder, 128, 128)},
        {"kontroll.pcx", resized(sprites.control, 64, 64)},
        {"stamp.pcx", drawStamp()},
        {"rose.pcx", drawRose()},
        {"norrpil.pcx", drawNorthArrow()},
        {"backg.pcx", drawBackdrop(sprites), true},
        {"siffror.pcx", drawDigits()},
        {"siffrorb.pcx", drawDigitShadows()},
        {"kartkont.pcx", drawKnob()},
    };
}

// Writes a file, or says why that failed.
bool save(const std::string &directory, const char *name, const Bytes &bytes)
{
    // The name is simply joined on, so a directory given with a trailing slash yields a double
    // one.
    const std::string path = directory + "/" + name;
    // Binary mode keeps the bytes unchanged on systems that would otherwise expand line ends.
    if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
        const bool complete = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // Closing comes first in the condition so that the file is closed even after a short
        // write. It also flushes the buffer, so a full disk may show up only here.
        if (std::fclose(file) == 0 && complete)
            return true;
    }
    std::fprintf(stderr, "makepictures: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

// Writes the animation from the menu to the map, and the same backward.
bool saveAnimations(const std::string &directory, const Canvas &menu, const Canvas &map,
                    const Palette &palette)
{
    // Both images need the same palette, because each frame mixes their indices.
    std::vector<Image> frames =
        openControlCircle(toImage(menu, palette, true), toImage(map, palette, false), FLAG_CENTRE);
    for (const char *name : {"tokarta.fli", "kartatoh.fli"}) {
        // The first pass runs from menu to map, and the reversal below turns the frames round for
        // the second file. menuPalette changes only the DIALOG_TEXT entry, which toImage gives to
        // no opaque pixel, so the pictures keep their colours.
        if (!save(directory, name, encodeFlic(frames, menuPalette(palette), FRAME_MILLISECONDS)))
            return false;
        std::reverse(frames.begin(), frames.end());
    }
    return true;
}

// Draws everything, fits one palette to it and writes the files.
bool makePictures(const std::string &directory)
{
    const Sprites sprites = {drawTallPine(),      drawBroadPine(),   drawDenseSpruce(),
                             drawSlenderSpruce(), drawGreyBoulder(), drawMossyBoulder(),
                             drawControl()};
    const std::vector<Picture> pictures = drawPictures(sprites);
    const Canvas menu = drawMenu(drawForest(sprites));
    const Canvas map = drawMapSheet();

    // These point into menu, map and pictures, so none of them may move or grow before the palette
    // is fitted.
    std::vector<const Canvas *> canvases = {&menu, &map};
    for (const Picture &picture : pictures)
        canvases.push_back(&picture.canvas);
    // These shades get entries before the pictures compete for the rest. fitPalette puts them in
    // order into the indices without a fixed role: the first nine land on 16 to 24 and the tenth
    // on 26, since 25 is taken. Inserting a shade moves those behind it.
    std::vector<Shade> ramps = forestFloorRamps();
    for (const Shade &shade : skyRamp())
        ramps.push_back(shade);
    // One palette serves all files, so every canvas has to be drawn before the first is encoded.
    const Palette palette = fitPalette(ramps, canvases);

    for (const Picture &picture : pictures) {
        const Image image = toImage(picture.canvas, palette, picture.dithered);
        // The first failure ends the run; files already written stay in the directory.
        if (!save(directory, picture.name, encodePcx(image, palette)))
            return false;
    }
    return saveAnimations(directory, menu, map, palette);
}

} // namespace

int main(int argc, char **argv)
{
    // An empty name would give paths in the root directory. A leading dash counts as an option, so
    // --help prints the usage; a directory called -x can be given as ./-x.
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fputs("usage: makepictures DIR\n"
                   "Writes the game's pictures and animations into the existing directory DIR.\n",
                   stderr);
        return 2;
    }
    return makePictures(argv[1]) ? 0 : 1;
}
