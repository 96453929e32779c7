/*
 * Checks the baked resources on disk against what uses them. Some tests gather the picture names
 * found in the source, the emitters and the character and power-up data, and look each one up
 * among the files and sheet frames. Others decode a picture and read its transparency at computed
 * points, to compare the drawing with the geometry the game relies on. Frame positions come from
 * the JSON table beside the sheet, so sheet and table must be baked together.
 */
#include "bake/bitmap.hpp"
#include "bake/files.hpp"
#include "core/definitions/powerup_id.hpp"
#include "core/properties/ring_marks.hpp"
#include "support/folders.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <set>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct DecodedPicture {
    explicit DecodedPicture(const fs::path& file)
        : pixels(stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free) {}

    // Each pixel takes four bytes with alpha last: in a picture 10 wide, the point (2, 1) is read
    // at (10 + 2) * 4 + 3 = 51. Fractions are cut off and nothing checks the bounds, so the point
    // must lie inside a decoded picture.
    int alpha(double x, double y) const {
        return pixels.get()[(static_cast<int>(y) * width + static_cast<int>(x)) * STBI_rgb_alpha + 3];
    }

    // The sizes must be declared before `pixels`: members are initialised in this order, and the
    // decoder writes the sizes while `pixels` is being set. Declared after it, they would be put
    // back to 0.
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels;
};

json readJson(const fs::path& file) {
    return json::parse(readWholeFile(file));
}

json gameplayFrame(const std::string& name) {
    const json table = readJson(resourceFolder() / "imagesheets/imagesheet_gameplay0.json");
    // The table counts frames from 1 and the JSON array from 0, hence the subtraction. An unknown
    // name throws.
    return table["spriteInfo"]["frames"].at(table["frameInfo"].at(name).get<std::size_t>() - 1);
}

fs::path gameplaySheet() {
    return resourceFolder() / "graphics/imagesheets/imagesheet_gameplay0.png";
}

TEST(BakedPictures, AllDecode) {
    for (const char* extension : {".png", ".jpg"}) {
        const auto files = filesBelow(resourceFolder(), extension);
        // Without this check, a wrong folder would let the test pass with nothing decoded.
        EXPECT_FALSE(files.empty());
        for (const fs::path& file : files)
            EXPECT_TRUE(DecodedPicture(file).pixels) << file;
    }
}

TEST(BakedPictures, IncludeEveryOneThatTheCodeOrAnEmitterNames) {
    // Names are compared without their folders, so a picture counts as known wherever it lies.
    std::set<std::string> known;
    for (const fs::path& file : filesBelow(resourceFolder(), ".png"))
        known.insert(file.filename());
    // The table is declared inside the loop's head so that it outlives the items() that refer to
    // it.
    for (const fs::path& file : filesBelow(resourceFolder() / "imagesheets", ".json"))
        for (const json table = readJson(file); const auto& frame : table["frameInfo"].items())
            known.insert(frame.key());

    // Names that are put together at run time do not match: their literal parts start with a dash or hold braces.
    const std::regex wholeName(R"re("(?:[\w/]*/)?([A-Za-z][\w@-]*\.png)")re");
    auto files = filesBelow(resourceFolder() / "graphics/particleDefinitions", ".json");
    for (const char* extension : {".cpp", ".hpp"})
        std::ranges::copy(filesBelow(PROJECT_FOLDER "/src", extension), std::back_inserter(files));
    for (const fs::path& file : files) {
        const std::string text = readWholeFile(file);
        // The cheap search spares most of the work of the regular expression on files that name no
        // picture.
        if (text.find(".png") == std::string::npos)
            continue;
        // The first group holds the name without its folder: "graphics/ring.png" is looked up as
        // ring.png.
        for (std::sregex_iterator match(text.begin(), text.end(), wholeName), end; match != end; ++match)
            EXPECT_TRUE(known.contains((*match)[1])) << file << " names " << (*match)[1];
    }
}

std::set<std::string> framesOfTheSearchedSheets() {
    std::set<std::string> frames;
    for (const char* sheet : {"static0", "static1", "gameplay0"}) {
        const json table = readJson(resourceFolder() / fmt::format("imagesheets/imagesheet_{}.json", sheet));
        for (const auto& frame : table.at("frameInfo").items())
            frames.insert(frame.key());
    }
    return frames;
}

// What a character definition names: the pictures of its layers and the emitters of its particles.
std::vector<fs::path> filesNamedBy(const json& character) {
    std::vector<fs::path> files;
    // A layer is either the picture's name itself or an object that holds it under "image". A
    // character without particles gets an empty object below and adds no emitters.
    for (const json& layer : character.at("images"))
        files.push_back(fs::path("graphics/characters") / (layer.is_string() ? layer : layer.at("image")));
    for (const char* emitters : {"passiveParticles", "jumpParticles"})
        for (const json& emitter : character.value(emitters, json::object()))
            files.push_back(fs::path("graphics/particleDefinitions") / emitter.at("emitterPath"));
    return files;
}

TEST(BakedPictures, IncludeEveryOneThatTheDataNames) {
    const json characters = readJson(resourceFolder() / "pl/varnel/vq/config/charactersDefinition/characters.json");
    ASSERT_FALSE(characters.empty());
    for (const json& character : characters)
        for (const fs::path& file : filesNamedBy(character))
            EXPECT_TRUE(fs::exists(resourceFolder() / file)) << character.at("name") << " names " << file;

    // The shop shows a power-up's icon for its level, and a pickup shows its own.
    const std::set<std::string> frames = framesOfTheSearchedSheets();
    const json powerups = readJson(resourceFolder() / "pl/varnel/vq/config/powerupDefinition/powerups.json");
    for (const json& powerup : powerups) {
        const std::string icon = powerup.at("iconName");
        // Icons are numbered from level 1, one for each entry in "values": three entries need the
        // icon with 1, 2 and 3 after its name.
        for (std::size_t level = 1; level <= powerup.at("values").size(); ++level)
            EXPECT_TRUE(frames.contains(fmt::format("{}{}.png", icon, level))) << icon << level;
        if (std::ranges::count(pickupPowerups, PowerupId{powerup.at("id").get<int>()}) > 0) {
            EXPECT_TRUE(frames.contains(fmt::format("gameplay-{}.png", icon))) << icon;
        }
    }
}

TEST(BakedPictures, RingPiecesShowTheAngleOnWhichTheHeroCanLand) {
    constexpr double degree = std::numbers::pi / 180;
    constexpr double heroDepth = 60;
    constexpr double tolerance = 0.4;
    const DecodedPicture sheet(gameplaySheet());
    for (const int spread : {20, 30, 40}) {
        const json frame = gameplayFrame(fmt::format("platform-{}-base.png", spread / 10));
        // The untrimmed picture is as wide as the chord of its arc, and half a chord is the radius
        // times the sine of half the angle. For 30 degrees the radius is half the chord divided by
        // sin 15°, about 3.86 times as long.
        const double halfChord = frame["sourceWidth"].get<double>() / 2;
        const double radius = halfChord / std::sin(spread * degree / 2);
        // Subtracting the trimmed offset gives the place where the untrimmed picture would begin
        // in the sheet; the ring's centre lies half a chord to the right of that and one radius
        // below.
        const double centreX = frame["x"].get<double>() - frame["sourceX"].get<double>() + halfChord;
        const double centreY = frame["y"].get<double>() - frame["sourceY"].get<double>() + radius;
        const auto alphaAt = [&](double angle) {
            // Angles are measured from straight up, and y grows downwards, so the cosine is
            // subtracted.
            return sheet.alpha(centreX + (radius - heroDepth) * std::sin(angle * degree),
                               centreY - (radius - heroDepth) * std::cos(angle * degree));
        };
        for (const int side : {-1, 1}) {
            // For a spread of 30 the picture must be solid at 14.6 degrees and empty at 15.4, on
            // both sides.
            EXPECT_EQ(alphaAt(side * (spread / 2.0 - tolerance)), 255) << spread;
            EXPECT_EQ(alphaAt(side * (spread / 2.0 + tolerance)), 0) << spread;
        }
    }
}

TEST(BakedPictures, AStretchedBarIsSolidJustBeyondItsEndsInEveryVariant) {
    const json frame = gameplayFrame("bar-middle.png");
    for (const PictureVariant& variant : pictureVariants) {
        const DecodedPicture sheet(variant.file(gameplaySheet()));
        // The table describes the base sheet, so the frame's box is converted to the pixels of
        // this variant before it is used.
        const PixelBox box = variant.pixels({frame["x"], frame["y"], frame["width"], frame["height"]});
        // Both columns lie outside the frame, the second pixel beyond each end: for x = 10 and a
        // width of 4 they are 8 and 15. Filtering can read past the frame when the bar is
        // stretched, and clear pixels there would make its ends fade.
        for (const int x : {box.x - 2, box.x + box.width + 1})
            EXPECT_EQ(sheet.alpha(x, box.y + box.height - 1), 255) << variant.suffix;
    }
}

TEST(BakedPictures, TheGlowRingIsClearWhereItsDrawingLeavesOutTheMiddle) {
    // Room for the spread of the mipmaps that the drawing allows, at the smallest variant.
    constexpr double margin = 0.05;
    for (const PictureVariant& variant : pictureVariants) {
        const DecodedPicture glow(variant.file(resourceFolder() / "graphics/ring.png"));
        const double radius = glow.width / 2.0;
        int covered = 0;
        for (int y = 0; y < glow.height; ++y)
            for (int x = 0; x < glow.width; ++x)
                if (std::hypot(x + 0.5 - radius, y + 0.5 - radius) < (properties::glowRingHollow + margin) * radius)
                    covered += glow.alpha(x, y) > 0;
        EXPECT_EQ(covered, 0) << variant.suffix;
    }
}

} // namespace
} // namespace tombrelle::test
