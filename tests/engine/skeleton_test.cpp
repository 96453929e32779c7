/*
 * Writes small skeleton files to a temporary folder and checks both how they are drawn and which
 * are refused. One arm with a single picture serves for posing, looping and the missing picture;
 * the malformed texts go straight to the reader, which needs neither engine nor pictures.
 */
#include "engine/effects/skeleton.hpp"
#include "engine/effects/skeleton_reader.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

constexpr std::string_view swingingArm = R"({
    "bones": [{"name": "root", "x": 40}, {"name": "arm", "parent": "root"}],
    "slots": [{"name": "empty", "bone": "root"}, {"name": "hand", "bone": "arm", "attachment": "hand"}],
    "attachments": {"hand": {"width": 20, "height": 20, "x": 100}},
    "animations": {"animation": {"bones": {
        "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 180}]},
        "root": {"translate": [{"time": 0}, {"time": 0.5, "y": 60}]}}}}})";

TEST(Skeleton, CarriesItsPicturesAlongTheBonesAndRepeatsUntilStopped) {
    TestEngine rig;
    Engine& engine = rig.engine;
    const TemporaryFolder folder;
    // The picture is 2 by 2 pixels, but the attachment says 20, and that is the size that counts.
    writePng(Bitmap(2, 2), folder.path() / "hand.png");
    auto& skeleton = engine.stage.add<Skeleton>(engine, folder.write("spine.json", swingingArm), 0.5);
    // The root's 40 and the hand's 100 make 140, halved by the scale to 70; the width of 20
    // becomes 10.
    EXPECT_NEAR(skeleton.localBounds().center().x, 70, 0.01);
    EXPECT_NEAR(skeleton.width(), 10, 0.01);

    skeleton.animate();
    rig.wait(1500);
    skeleton.stopAnimation();
    rig.wait(200);
    // The animation lasts 1 s, so 1.5 s stands at 0.5: the arm has turned 90 degrees and the root
    // has moved 60 along y. The hand lies at (40, 60 + 100), halved (20, 80), and the 200 ms after
    // the stop change nothing.
    EXPECT_NEAR(skeleton.localBounds().center().x, 20, 0.01);
    EXPECT_NEAR(skeleton.localBounds().center().y, 80, 0.01);
}

TEST(Skeleton, ReportsAMissingPicture) {
    TestEngine rig;
    Engine& engine = rig.engine;
    const TemporaryFolder folder;
    EXPECT_THROW(Skeleton(engine, folder.write("spine.json", swingingArm)), ResourceError);
}

TEST(Skeleton, RejectsMalformedFiles) {
    const std::string bones = R"("bones": [{"name": "a"}], )";
    const auto withAttachment = [&](const std::string& name) {
        return "{" + bones + R"("slots": [{"bone": "a", "attachment": )" + name + "}]}";
    };
    const auto withTracks = [&](const std::string& tracks) {
        return "{" + bones + R"("animations": {"animation": {"bones": )" + tracks + "}}}";
    };
    const std::string malformed[] = {
        "{",
        "[]",
        R"({"bones": 3})",
        R"({"bones": [{"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a", "x": 1e300}]})",
        R"({"slots": [{"bone": "none", "attachment": "hand"}]})",
        R"({"bones": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        withAttachment(R"("../secret")"),
        withAttachment(R"("/etc/secret")"),
        withAttachment(R"("options.ice\u0000")"),
        withAttachment("7"),
        withTracks(R"({"b": {}})"),
        withTracks(R"({"a": {"rotate": [{"time": 2}, {"time": 1}]}})"),
        withTracks(R"({"a": {"scale": [{"x": "wide"}]}})"),
    };

    const TemporaryFolder folder;
    for (const std::string& text : malformed)
        EXPECT_THROW(readSkeletonData(folder.write("spine.json", text)), ResourceError) << text.substr(0, 200);
    // The same frames with good contents do read, so the refusals above come from the part put in.
    for (const std::string& text : {std::string("{}"), withAttachment(R"("hand")"), withTracks(R"({"a": {}})")})
        EXPECT_NO_THROW(readSkeletonData(folder.write("spine.json", text))) << text;
}

} // namespace
} // namespace tombrelle::test
