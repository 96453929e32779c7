#include "engine/text/fonts.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

// The game's font lacks the narrow no-break space that stores put between the thousands of a French price, and
// others: each is drawn as a blank as wide as the plain space, not as the font's sign for a missing letter.
TEST(Fonts, ASpaceThatTheFontLacksIsItsPlainSpace) {
    TestEngine test;
    Typeface& face = test.engine.fonts.typeface("", 40);
    const double space = face.glyph(U' ').advance;
    ASSERT_GT(space, 0);
    for (const char32_t lacking : {U'\u202f', U'\u2009', U'\u3000'}) {
        const Glyph& glyph = face.glyph(lacking);
        EXPECT_EQ(glyph.texture, nullptr) << static_cast<int>(lacking);
        EXPECT_DOUBLE_EQ(glyph.advance, space) << static_cast<int>(lacking);
    }
    EXPECT_NE(face.glyph(U'₹').texture, nullptr) << "a letter that the font lacks still shows that it is missing";
}

} // namespace
} // namespace tombrelle::test
