#include "tools/makepictures/palette.h"

#include <map>

namespace
{

constexpr int FIRST_PICTURE_INDEX = 2;
constexpr int REFINING_ROUNDS = 4;

struct FixedEntry {
    int index;
    Colour colour;
};

constexpr FixedEntry FIXED_ENTRIES[] = {
    {0, {0, 0, 0}},
    {DIALOG_TEXT, {12, 12, 12}},
    {2, {170, 215, 245}}, // 2 to 7: ever more rain
    {3, {138, 194, 239}},
    {4, {105, 170, 231}},
    {5, {77, 146, 219}},
    {6, {53, 121, 202}},
    {7, {36, 97, 182}},
    {8, {150, 97, 49}},    // path
    {9, {255, 186, 53}},   // open land
    {10, {255, 223, 142}}, // rough open land
    {NORTH_LINE, {40, 81, 162}},
    {12, {138, 223, 117}}, // vegetation
    {13, {49, 162, 65}},   // dense vegetation
    {14, {150, 223, 255}}, // marsh in the rain
    {15, {61, 178, 235}},  // water
    {25, {69, 69, 69}},    // dark bevel of the course chooser
    {55, {223, 32, 24}},   // paths being laid
    {62, {202, 202, 202}}, // labels
    {63, WHITE},
    {MARSH_BLUE, {32, 198, 255}},
    {65, {255, 0, 0}},      // own position
    {71, {255, 93, 194}},   // third runner
    {84, {85, 49, 24}},     // dark bevel of the menu
    {128, INK},             // outline of the pointer
    {136, {255, 239, 182}}, // light bevel of the menu
    {SKY, {121, 170, 227}},
    {154, {16, 65, 255}}, // fastest route
    {182, {0, 150, 81}},  // second runner
    {CONTOUR, {215, 113, 28}},
    {INDEX_CONTOUR, {174, 73, 0}},
    {229, {235, 20, 40}}, // first runner
    {COURSE_PURPLE, {166, 36, 255}},
    {239, WHITE}, // runnable forest
    {LIGHT_GREEN, {198, 255, 186}},
    {STRONG_GREEN, {69, 223, 53}},
    {BUTTON_FACE, {186, 89, 28}},
    {BOARD, {28, 61, 49}},
};

// A shade that the pictures use, and how much it matters.
struct Sample {
    Shade shade;
    double weight;
    int error; // distance to the closest entry so far
};

// Two entries, and how many pixels in sixteen take the second.
struct Blend {
    int first, second, sixteenths;
};

// The visible colour of a pixel, with channels from 0 to `top`.
Shade levels(Pixel pixel, int top)
{
    const auto level = [&](double channel) {
        return static_cast<int>(saturate(channel / pixel.opacity / 255) * top + 0.5);
    };
    return {level(pixel.colour.r), level(pixel.colour.g), level(pixel.colour.b)};
}

// The squared difference of two shades; the eye minds green most.
int distance(const Shade &a, const Shade &b)
{
    const int red = a[0] - b[0];
    const int green = a[1] - b[1];
    const int blue = a[2] - b[2];
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

// The index that pictures may use whose cost is lowest.
template <typename Cost> int cheapestIndex(Cost cost)
{
    int best = FIRST_PICTURE_INDEX;
    int lowest = cost(best);
    for (int index = best + 1; index < 256; index++) {
        const int candidate = cost(index);
        if (candidate < lowest) {
            lowest = candidate;
            best = index;
        }
    }
    return best;
}

// The index closest to a shade.
int closestIndex(const Palette &palette, const Shade &shade)
{
    return cheapestIndex([&](int index) { return distance(palette[index], shade); });
}

// Counts the shades in use, so that a small picture is not drowned by a large one.
std::vector<Sample> collectSamples(const std::vector<const Canvas *> &pictures)
{
    std::vector<double> weights(64 * 64 * 64);
    for (const Canvas *picture : pictures) {
        const double weight = 1 / std::sqrt(static_cast<double>(picture->pixels.size()));
        for (const Pixel &pixel : picture->pixels) {
            if (pixel.opacity < 0.5)
                continue;
            const Shade shade = levels(pixel, 63);
            weights[(shade[0] * 64 + shade[1]) * 64 + shade[2]] += weight;
        }
    }
    std::vector<Sample> samples;
    for (int key = 0; key < 64 * 64 * 64; key++) {
        if (weights[key] > 0)
            samples.push_back({{key / 4096, key / 64 % 64, key % 64}, weights[key], 1 << 20});
    }
    return samples;
}

// Notes that the samples can now use this entry too.
void offer(std::vector<Sample> &samples, const Shade &entry)
{
    for (Sample &sample : samples)
        sample.error = std::min(sample.error, distance(sample.shade, entry));
}

// The shade that suffers most from not being in the palette.
Shade neediestShade(const std::vector<Sample> &samples)
{
    const auto lessNeedy = [](const Sample &a, const Sample &b) {
        return std::sqrt(a.weight) * a.error < std::sqrt(b.weight) * b.error;
    };
    return std::max_element(samples.begin(), samples.end(), lessNeedy)->shade;
}

// Moves each movable entry to the mean of the samples that it stands for.
void refine(Palette &palette, const std::vector<int> &movable, const std::vector<Sample> &samples)
{
    std::array<Pixel, 256> sums = {};
    for (const auto &[shade, weight, error] : samples) {
        Pixel &sum = sums[closestIndex(palette, shade)];
        const Colour colour = Colour{1.0 * shade[0], 1.0 * shade[1], 1.0 * shade[2]} * (255.0 / 63);
        sum = {sum.colour + colour * weight, sum.opacity + weight};
    }
    for (const int index : movable) {
        if (sums[index].opacity > 0)
            palette[index] = levels(sums[index], 63);
    }
}

// The mixture of two entries that best gives a shade. Unlike pairs look grainy and cost extra.
Blend findBlend(const Palette &palette, const Shade &shade)
{
    const int first = closestIndex(palette, shade);
    const int miss = distance(palette[first], shade);
    const auto shareOf = [&](int index) {
        const int span = distance(palette[first], palette[index]);
        const int along = miss + span - distance(palette[index], shade);
        return along <= 0 || span == 0 ? 0 : (8 * along + span / 2) / span;
    };
    const int second = cheapestIndex([&](int index) {
        const int share = shareOf(index);
        const int span = distance(palette[first], palette[index]);
        const int gain = share * share * span;
        const int grain = share * (16 - share) * span;
        return grain / 6 - gain;
    });
    return {first, second, shareOf(second)};
}

// The palette with channels twice as fine, to tell shades between two entries apart.
Palette doubled(Palette palette)
{
    for (Shade &entry : palette)
        entry = {2 * entry[0], 2 * entry[1], 2 * entry[2]};
    return palette;
}

} // namespace

Colour roleColour(Role role)
{
    for (const FixedEntry &entry : FIXED_ENTRIES) {
        if (entry.index == role)
            return entry.colour;
    }
    return INK;
}

Shade toShade(Colour colour)
{
    return levels(coat(colour), 63);
}

Palette fitPalette(const std::vector<Shade> &required, const std::vector<const Canvas *> &pictures)
{
    Palette palette = {};
    std::array<bool, 256> fixed = {};
    std::vector<Sample> samples = collectSamples(pictures);
    for (const FixedEntry &entry : FIXED_ENTRIES) {
        palette[entry.index] = toShade(entry.colour);
        fixed[entry.index] = true;
        if (entry.index >= FIRST_PICTURE_INDEX)
            offer(samples, palette[entry.index]);
    }
    std::vector<int> movable;
    auto next = required.begin();
    for (int index = 0; index < 256; index++) {
        if (fixed[index])
            continue;
        if (next != required.end()) {
            palette[index] = *next++;
        } else {
            palette[index] = neediestShade(samples);
            movable.push_back(index);
        }
        offer(samples, palette[index]);
    }
    for (int round = 0; round < REFINING_ROUNDS; round++)
        refine(palette, movable, samples);
    return palette;
}

Palette menuPalette(Palette palette)
{
    palette[DIALOG_TEXT] = toShade({255, 243, 206});
    return palette;
}

Image toImage(const Canvas &canvas, const Palette &palette, bool dithered)
{
    constexpr int THRESHOLDS[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const Palette fine = doubled(palette);
    std::map<Shade, Blend> known;
    Image image = {canvas.width, canvas.height, std::vector<uint8_t>(canvas.pixels.size())};
    for (size_t i = 0; i < canvas.pixels.size(); i++) {
        if (canvas.pixels[i].opacity < 0.5)
            continue;
        const auto [place, isNew] = known.try_emplace(levels(canvas.pixels[i], 126));
        Blend &blend = place->second;
        if (isNew)
            blend = findBlend(fine, place->first);
        const int threshold = THRESHOLDS[i / canvas.width % 4][i % canvas.width % 4];
        const bool second = dithered && threshold < blend.sixteenths;
        image.indices[i] = static_cast<uint8_t>(second ? blend.second : blend.first);
    }
    return image;
}
