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
    fs::copy(folder.path() / "here", root, fs::copy_options::recursive);
    EXPECT_EQ(bakeBelow(root).jobsRun, 0);

    folder.write("there/assets/edited.json", "2");
    fs::remove(root / "assets/dropped.json");
    EXPECT_EQ(bakeBelow(root).jobsRun, 1);
    EXPECT_EQ(readWholeFile(root / "resources/edited.json"), "2");
    EXPECT_FALSE(fs::exists(root / "resources/dropped.json"));

    fs::remove(root / "resources/kept.json");
    EXPECT_EQ(bakeBelow(root).jobsRun, 1);
}

TEST(Oven, NamesABrokenSourceUntilItIsMended) {
    const TemporaryFolder folder;
    folder.write("assets/broken.json", "{");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bakeBelow(folder.path()).failures, ElementsAre(HasSubstr("broken.json")));

    folder.write("assets/broken.json", "{}");
    EXPECT_THAT(bakeBelow(folder.path()).failures, testing::IsEmpty());
}

} // namespace
} // namespace tombrelle::test
