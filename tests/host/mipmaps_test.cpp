/*
 * Checks the halving of a picture to its next mipmap level against small levels worked out by
 * hand. grey writes one level to all four channels, and levelsOf makes sure that they still agree
 * before it returns one of them.
 */
#include "host/graphics/mipmaps.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {

namespace {

// A picture of one channel's levels, row by row; the other channels hold the same.
Bitmap grey(int width, std::vector<int> levels) {
    // The height follows from the count: ten levels at a width of 5 make two rows. The count has
    // to be a multiple of the width, or the loop would write past the pixels.
    Bitmap bitmap(width, static_cast<int>(levels.size()) / width);
    for (std::size_t i = 0; i < levels.size(); ++i)
        std::fill_n(&bitmap.pixels[4 * i], 4, static_cast<std::uint8_t>(levels[i]));
    return bitmap;
}

std::vector<int> levelsOf(const Bitmap& bitmap) {
    std::vector<int> levels;
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (int channel = 1; channel < 4; ++channel)
            EXPECT_EQ(bitmap.pixels[i + channel], bitmap.pixels[i]);
        levels.push_back(bitmap.pixels[i]);
    }
    return levels;
}

} // namespace

TEST(Mipmaps, EachLevelReadsTheOneAboveAtItsPixelCentres) {
    struct Case {
        const char* what;
        Bitmap level;
        int width;
        int height;
        std::vector<int> expected;
    };
    // Five texels halved to two: each new pixel spans 2.5, so the first has its centre at 1.25,
    // three quarters of the way from texel 0 to 40, which gives 30.
    const Case cases[]{
        {"the mean of four, rounded", grey(4, {0, 1, 10, 20, 1, 1, 30, 40}), 2, 1, {1, 25}},
        {"a half rounds up", grey(2, {0, 0, 1, 1}), 1, 1, {1}},
        {"an odd side reads its middle", grey(3, {10, 20, 30, 40, 50, 60, 70, 80, 90}), 1, 1, {50}},
        {"an odd side between neighbours", grey(5, {0, 40, 80, 120, 160, 0, 40, 80, 120, 160}), 2, 1, {30, 130}},
        {"a single column stays one wide", grey(1, {10, 20, 30, 50}), 1, 2, {15, 40}},
        {"a single pixel stays", grey(1, {77}), 1, 1, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bitmap half = halved(c.level);
        EXPECT_EQ(half.width, c.width);
        EXPECT_EQ(half.height, c.height);
        EXPECT_EQ(levelsOf(half), c.expected);
    }
}

} // namespace tombrelle::test
