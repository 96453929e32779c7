#include "journeys/books/book_flows.hpp"

namespace tombrelle::test {
namespace {

// A purchase is credited once, whenever the game dies between the tap and the rest that follows the grant, at each
// of the three stores.
class StoreDeaths : public BookFlows {};

INSTANTIATE_TEST_SUITE_P(On, StoreDeaths, testing::Values("iphone", "android", "amazon"));

TEST_P(StoreDeaths, TheDoubleValue) {
    dieAtEveryStep(buy(1));
}

TEST_P(StoreDeaths, TheFirstPack) {
    dieAtEveryStep(buy(2));
}

TEST_P(StoreDeaths, TheSecondPack) {
    dieAtEveryStep(buy(3));
}

TEST_P(StoreDeaths, TheThirdPack) {
    dieAtEveryStep(buy(4));
}

TEST_P(StoreDeaths, TheFourthPack) {
    dieAtEveryStep(buy(5));
}

TEST_P(StoreDeaths, ARestore) {
    dieAtEveryStep(restore());
}

} // namespace
} // namespace tombrelle::test
