#include "tools/makepictures/formats.h"

namespace
{

constexpr size_t HEADER_SIZE = 128; // in both formats
constexpr int LONGEST_PACKET = 127;
constexpr int SHORTEST_RUN = 4;

enum FlicTag {
    COLOUR_CHUNK = 4,
    DELTA_CHUNK = 12,
    BYTE_RUN_CHUNK = 15,
    FLC_FILE = 0xAF12,
    FRAME = 0xF1FA,
};

// A stretch of a row: one repeated index, or indices to copy.
struct Packet {
    const uint8_t *start;
    int count;
    bool repeated;
};

// Appends numbers of `size` bytes each, low byte first.
void put(Bytes &out, int size, std::initializer_list<long> numbers)
{
    for (const long number : numbers) {
        for (int byte = 0; byte < size; byte++)
            out.push_back(static_cast<uint8_t>(static_cast<unsigned long>(number) >> (8 * byte)));
    }
}

// Appends a block of bytes.
void append(Bytes &out, const Bytes &more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// Appends the palette widened to eight bits per channel.
void putPalette(Bytes &out, const Palette &palette)
{
    for (const Shade &entry : palette) {
        for (const int level : entry)
            put(out, 1, {level * 4 + level / 16});
    }
}

// The first index of a row.
const uint8_t *rowOf(const Image &image, int y)
{
    return image.indices.data() + static_cast<size_t>(y) * image.width;
}

// How many equal indices begin here, at most `limit`.
int runLength(const uint8_t *start, int limit)
{
    int count = 1;
    while (count < limit && start[count] == *start)
        count++;
    return count;
}

// The packet that codes the beginning of the `left` indices at `start`.
Packet nextPacket(const uint8_t *start, int left)
{
    const int limit = std::min(left, LONGEST_PACKET);
    int count = runLength(start, limit);
    if (count >= SHORTEST_RUN)
        return {start, count, true};
    while (count < limit && runLength(start + count, limit - count) < SHORTEST_RUN)
        count++;
    return {start, count, false};
}

// Appends a packet. The two kinds of chunk mark a run with opposite signs of the count.
void putPacket(Bytes &out, Packet packet, int runSign)
{
    put(out, 1, {packet.count * (packet.repeated ? runSign : -runSign)});
    out.insert(out.end(), packet.start, packet.start + (packet.repeated ? 1 : packet.count));
}

// A block with its size and tag in front, padded to an even length.
Bytes chunk(FlicTag tag, Bytes body)
{
    body.resize(body.size() + body.size() % 2);
    Bytes out;
    put(out, 4, {static_cast<long>(body.size()) + 6});
    put(out, 2, {tag});
    append(out, body);
    return out;
}

// Sets all 256 colours.
Bytes colourChunk(const Palette &palette)
{
    Bytes body;
    put(body, 2, {1, 0}); // one packet that skips none and sets all
    putPalette(body, palette);
    return chunk(COLOUR_CHUNK, body);
}

// A whole picture.
Bytes byteRunChunk(const Image &image)
{
    Bytes body;
    for (int y = 0; y < image.height; y++) {
        const size_t counter = body.size();
        body.push_back(0);
        for (int x = 0; x < image.width; body[counter]++) {
            const Packet packet = nextPacket(rowOf(image, y) + x, image.width - x);
            putPacket(body, packet, 1);
            x += packet.count;
        }
    }
    return chunk(BYTE_RUN_CHUNK, body);
}

// How far a change reaches. Short unchanged gaps are included, which also keeps the number of
// packets in a row within its byte.
int changeLength(const uint8_t *before, const uint8_t *after, int left)
{
    int reach = 1;
    for (int x = 1; x < left && x < reach + 8; x++) {
        if (before[x] != after[x])
            reach = x + 1;
    }
    return reach;
}

// Appends the packets that turn one row into another.
void putRowChanges(Bytes &out, const uint8_t *before, const uint8_t *after, int width)
{
    const size_t counter = out.size();
    out.push_back(0);
    for (int x = 0; !std::equal(before + x, before + width, after + x); out[counter]++) {
        int skipped = 0;
        for (; skipped < 255 && before[x] == after[x]; x++)
            skipped++;
        const Packet packet = nextPacket(after + x, changeLength(before + x, after + x, width - x));
        put(out, 1, {skipped});
        putPacket(out, packet, -1);
        x += packet.count;
    }
}

// The changes from one picture to the next.
Bytes deltaChunk(const Image &before, const Image &after)
{
    Bytes body;
    put(body, 2, {0, after.height}); // first row, number of rows
    for (int y = 0; y < after.height; y++)
        putRowChanges(body, rowOf(before, y), rowOf(after, y), after.width);
    return chunk(DELTA_CHUNK, body);
}

// A frame made of these chunks.
Bytes frame(const std::vector<Bytes> &chunks)
{
    Bytes body;
    put(body, 2, {static_cast<long>(chunks.size()), 0, 0, 0, 0});
    for (const Bytes &part : chunks)
        append(body, part);
    return chunk(FRAME, body);
}

} // namespace

Bytes encodePcx(const Image &image, const Palette &palette)
{
    Bytes out = {10, 5, 1, 8}; // signature, version, run-length coded, bits per pixel
    put(out, 2, {0, 0, image.width - 1, image.height - 1, 72, 72});
    out.resize(65);
    put(out, 1, {1});              // planes
    put(out, 2, {image.width, 1}); // bytes per line, in colour
    out.resize(HEADER_SIZE);
    for (int y = 0; y < image.height; y++) {
        const uint8_t *row = rowOf(image, y);
        for (int x = 0; x < image.width;) {
            const int count = runLength(row + x, std::min(63, image.width - x));
            if (count > 1 || row[x] >= 0xC0)
                put(out, 1, {0xC0 + count});
            out.push_back(row[x]);
            x += count;
        }
    }
    out.push_back(0x0C);
    putPalette(out, palette);
    return out;
}

Bytes encodeFlic(const std::vector<Image> &frames, const Palette &palette, int frameMilliseconds)
{
    const Image &first = frames.front();
    Bytes body = frame({colourChunk(palette), byteRunChunk(first)});
    const long secondFrameOffset = static_cast<long>(HEADER_SIZE + body.size());
    for (size_t i = 0; i < frames.size(); i++)
        append(body, frame({deltaChunk(frames[i], frames[(i + 1) % frames.size()])}));

    Bytes out;
    put(out, 4, {static_cast<long>(HEADER_SIZE + body.size())});
    put(out, 2, {FLC_FILE, static_cast<long>(frames.size()), first.width, first.height});
    put(out, 2, {8, 3}); // bits per pixel, properly finished
    put(out, 4, {frameMilliseconds});
    out.resize(38);
    put(out, 2, {1, 1}); // square pixels
    out.resize(80);
    put(out, 4, {HEADER_SIZE, secondFrameOffset});
    out.resize(HEADER_SIZE);
    append(out, body);
    return out;
}
