#include "journeys/books/book_flows.hpp"

namespace tombrelle::test {
namespace {

// Each disk call of a flow fails in turn, as a full or failing disk makes it; the game goes on, and after a relaunch
// nothing earned or paid for is lost or doubled. A purchase that could not be credited stays open at the store, and
// comes at the next launch.
class FileFaults : public BookFlows {};

INSTANTIATE_TEST_SUITE_P(On, FileFaults, testing::Values("iphone", "android"));

TEST_P(FileFaults, APackWithTheDiskFailing) {
    failEveryCall(buy(2), EIO);
}

TEST_P(FileFaults, APackWithTheDiskFull) {
    failEveryCall(buy(3), ENOSPC);
}

TEST_P(FileFaults, TheMenusVideo) {
    failEveryCall(watchMenuVideo(), EIO);
}

TEST_P(FileFaults, ARunsEnd) {
    failEveryCall(endRun(), ENOSPC);
}

TEST_P(FileFaults, ADraw) {
    failEveryCall(draw(), EIO);
}

// Another program that holds both save files at launch costs the player nothing, however SQLite's own calls fare.
TEST_P(FileFaults, SavesHeldForWritingAtLaunch) {
    launchWhileHeld(upgrade(), Hold::forWriting);
}

TEST_P(FileFaults, SavesHeldExclusivelyAtLaunch) {
    launchWhileHeld(upgrade(), Hold::exclusively);
}

} // namespace
} // namespace tombrelle::test
