/*
 * Walks the headers of an animation file without loading it. playable reads the frame count and
 * the picture size, framesfit steps from frame to frame by their stored sizes, and chunksfit does
 * the same inside a picture frame. Numbers are read by absolute place, so the walk does not depend
 * on the file position. A size that cannot be read counts as 0 and fails the minimum size tests.
 */
#include "platform/flic.h"

#include "common/rawfile.h"
#include "common/types.h"

#include <cstdint>

constexpr int FILE_HEAD = 128, FRAME_HEAD = 16, CHUNK_HEAD = 6; // bytes
constexpr int PICTURE_FRAME = 0xF1FA;                           // other frames have no chunks

// The number of so many bytes at this place; 0 beyond the end of the file.
static off_t numberat(int file, off_t place, int bytes)
{
    // A two-byte read fills only the low half of the zeroed number, which relies on little-endian
    // byte order.
    std::uint32_t number = 0;
    return pread(file, &number, bytes, place) == bytes ? number : 0;
}

static bool chunksfit(int file, off_t frame, off_t end)
{
    off_t chunk = frame + FRAME_HEAD;
    for (off_t left = numberat(file, frame + 6, 2); left > 0; left--) {
        const off_t size = numberat(file, chunk, 4);
        if (size < CHUNK_HEAD || size > end - chunk)
            return false;
        // A chunk of 7 bytes puts the next one 8 bytes further on.
        chunk += size + size % 2; // the player skips a byte after an odd size
    }
    return true;
}

static bool framesfit(int file, off_t frames)
{
    const off_t end = lseek(file, 0, SEEK_END);
    for (off_t frame = FILE_HEAD; frames > 0; frames--) {
        const off_t size = numberat(file, frame, 4);
        if (size < FRAME_HEAD || size > end - frame)
            return false;
        if (numberat(file, frame + 4, 2) == PICTURE_FRAME && !chunksfit(file, frame, frame + size))
            return false;
        frame += size;
    }
    return true;
}

bool playable(const char *namn)
{
    const int file = open(namn, O_RDONLY);
    if (file < 0)
        return false;
    const off_t frames = numberat(file, 6, 2);
    const off_t width = numberat(file, 8, 2), height = numberat(file, 10, 2);
    const bool sound =
        frames > 0 && width <= SCREENW && height <= SCREENH && framesfit(file, frames);
    close(file);
    return sound;
}
