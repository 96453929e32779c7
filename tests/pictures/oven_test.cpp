/*
 * Bakes small source trees in temporary folders and checks what the result reports: how many jobs
 * ran and which sources failed. The first two tests go through bakeBelow, which collects the copy
 * jobs afresh for each bake, so added, edited and removed sources are seen. The last one hands the
 * picture, sheet and sound jobs to bake itself.
 */
#include "bake/files.hpp"
#include "bake/oven.hpp"
#include "support/folders.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

BakeResult bakeBelow(const fs::path& root) {
    const BakeFolders folders{.assets = root / "assets", .resources = root / "resources"};
    return bake(copyJobs(folders), folders);
}

TEST(Oven, FollowsItsSourcesAndRepeatsNoWork) {
    const TemporaryFolder folder;
    folder.write("here/assets/kept.json", "1");
    folder.write("here/assets/edited.json", "1");
    folder.write("here/assets/dropped.json", "1");
    bakeBelow(folder.path() / "here");

    const fs::path root = folder.path() / "there";
    // The copy takes the baked resources along, so zero jobs under the new root means that earlier
    // work is recognised without its absolute path.
    fs::copy(folder.path() / "here", root, fs::copy_options::recursive);
    EXPECT_EQ(bakeBelow(root).jobsRun, 0);

    folder.write("there/assets/edited.json", "2");
    fs::remove(root / "assets/dropped.json");
    // Of the three sources one is unchanged, one edited and one gone; removing the stale output
    // does not count as a job.
    EXPECT_EQ(bakeBelow(root).jobsRun, 1);
    EXPECT_EQ(readWholeFile(root / "resources/edited.json"), "2");
    EXPECT_FALSE(fs::exists(root / "resources/dropped.json"));

    fs::remove(root / "resources/kept.json");
    EXPECT_EQ(bakeBelow(root).jobsRun, 1);
}

TEST(Oven, NamesABrokenSourceUntilItIsMended) {
    const TemporaryFolder folder;
    folder.write("assets/broken.json", "{");
    // The second attempt bakes the same unchanged source, so a failure must not be remembered as
    // finished work.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bakeBelow(folder.path()).failures, ElementsAre(HasSubstr("broken.json")));

    folder.write("assets/broken.json", "{}");
    EXPECT_THAT(bakeBelow(folder.path()).failures, testing::IsEmpty());
}

// Each kind of source, written wrong, stops the bake with its own name.
TEST(Oven, NamesEveryKindOfBrokenSource) {
    struct Case {
        const char* file;
        const char* content;
        Jobs (*jobs)(const BakeFolders&);
    };
    const Case cases[] = {
        {"graphics/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect",
         pictureJobs},
        {"sheets/broken/sheet.json", R"({"width": 64, "height": 64, "frames": ["absent"]})", sheetJobs},
        {"sounds/effects/broken.score", "== broken 1s mono -20dB\nplay 0, 1, \"nothing\", 1, \"a4\"\n", soundJobs},
        {"sounds/effects/unheaded.score", "play 0, 1, \"chime\", 1, \"a4\"\n", soundJobs},
    };
    for (const Case& broken : cases) {
        const TemporaryFolder folder;
        // Copying a folder creates the target itself but not its parents, so these have to exist
        // first.
        fs::create_directories(folder.path() / "assets/sounds");
        fs::copy(PROJECT_FOLDER "/assets/sounds/orchestra", folder.path() / "assets/sounds/orchestra");
        folder.write(fs::path("assets") / broken.file, broken.content);
        const BakeFolders folders{.assets = folder.path() / "assets", .resources = folder.path() / "resources"};
        // Exactly one failure may come back. For the sheet the name looked for is sheet.json, not
        // its folder.
        EXPECT_THAT(bake(broken.jobs(folders), folders).failures,
                    ElementsAre(HasSubstr(fs::path(broken.file).filename().string())))
            << broken.file;
    }
}

} // namespace
} // namespace tombrelle::test
