/*
 * Checks 200 seeds on each of three devices, 600 runs in all, through the harness's
 * expectFlawlessRun().
 */
#include "harness/run_journey.hpp"

namespace tombrelle::test {

using FlawlessRuns = RunJourney;

TEST_F(FlawlessRuns, NoBoosterMissesAndTheHeroStaysOnScreenOverTwoHundredSeeds) {
    for (const char* device : {"desktop", "android", "ipad"})
        for (std::uint64_t seed = 1; seed <= 200; ++seed)
            expectFlawlessRun(seed, device);
}

} // namespace tombrelle::test
