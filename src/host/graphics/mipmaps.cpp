/*
 * Halves an RGBA picture into a new bitmap and reads the source in place. When both sides are
 * even, each new pixel is the integer mean of a block of two by two. Otherwise the columns and
 * rows that each new pixel reads are worked out once, and four source pixels are blended in
 * floating point.
 */
#include "host/graphics/mipmaps.hpp"

#include <algorithm>
#include <cmath>

namespace tombrelle {

namespace {

// Where a pixel of the smaller side reads the larger: the two neighbours and the share of the second.
struct Tap {
    int first;
    int second;
    float share;
};

// Maps pixel centres of the smaller side onto the larger. From 5 to 2, pixel 0 lies at 0.5 * 5 / 2
// - 0.5 = 0.75, so it reads pixels 0 and 1 with share 0.75; pixel 1 lies at 3.25 and reads 3 and 4
// with share 0.25.
std::vector<Tap> tapsFor(int from, int to) {
    std::vector<Tap> taps(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (static_cast<float>(i) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F;
        const auto first = static_cast<int>(std::floor(centre));
        // A side of 1 that stays 1 would have pixel 1 as its second neighbour, which does not
        // exist, so both are clamped to 0. The share comes from the unclamped neighbour and so
        // stays below 1.
        taps[i] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1),
                   centre - static_cast<float>(first)};
    }
    return taps;
}

// Pixels of the level above, which need not be in a bitmap of their own.
struct Level {
    const std::uint8_t* at(int x, int y) const { return pixels + std::size_t{4} * (y * width + x); }

    const std::uint8_t* pixels;
    int width;
    int height;
};

// Four neighbours, each with an even share, round to the nearest level.
void averageOfFour(const Level& level, Bitmap& half) {
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = level.at(0, 2 * y);
        const std::uint8_t* bottom = level.at(0, 2 * y + 1);
        std::uint8_t* out = half.at(0, y);
        // Eight bytes are two source pixels. The 2 added before dividing rounds to nearest: 10,
        // 10, 11 and 11 sum to 42, and 44 / 4 gives 11 where 42 / 4 would give 10.
        for (int x = 0; x < half.width; ++x, top += 8, bottom += 8, out += 4)
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<std::uint8_t>(
                    (top[channel] + top[channel + 4] + bottom[channel] + bottom[channel + 4] + 2) / 4);
    }
}

void bilinear(const Level& level, Bitmap& half) {
    const std::vector<Tap> across = tapsFor(level.width, half.width);
    const std::vector<Tap> down = tapsFor(level.height, half.height);
    for (int y = 0; y < half.height; ++y) {
        const Tap& row = down[y];
        for (int x = 0; x < half.width; ++x) {
            const Tap& column = across[x];
            for (int channel = 0; channel < 4; ++channel) {
                const auto read = [&](int atX, int atY) { return static_cast<float>(level.at(atX, atY)[channel]); };
                const float upper =
                    std::lerp(read(column.first, row.first), read(column.second, row.first), column.share);
                const float lower =
                    std::lerp(read(column.first, row.second), read(column.second, row.second), column.share);
                half.at(x, y)[channel] = static_cast<std::uint8_t>(std::lround(std::lerp(upper, lower, row.share)));
            }
        }
    }
}

} // namespace

Bitmap halved(const std::uint8_t* pixels, int width, int height) {
    const Level level{pixels, width, height};
    Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    // One odd side is enough to need the blend. A side of 1 has no second pixel to average, and
    // blocks of two would skip the last column of a width of 5.
    if (level.width % 2 == 0 && level.height % 2 == 0)
        averageOfFour(level, half);
    else
        bilinear(level, half);
    return half;
}

} // namespace tombrelle
