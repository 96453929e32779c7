// The challenges' definitions: a file that reads gives a ladder that can be climbed, and never loops for ever.
#include "engine/failure.hpp"
#include "fuzzing.hpp"
#include "progression/challenges/challenges_data.hpp"

using namespace tombrelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::TemporaryFolder folder;
    folder.write("challengesV2.json", fuzz::textOf(data, size));
    try {
        const ChallengesData challenges = ChallengesData::load(folder.path());
        for (const int climbed : {0, 1, 2, 5, 30, 200}) {
            const LadderStanding standing = challenges.standingAfter(climbed);
            if (const auto next =
                    challenges.nextPlayable({standing.list, standing.lastTaskCompleted + 1}, standing.completions)) {
                challenges.at(*next);
                challenges.ladderIndex(*next, standing.completions);
            }
        }
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
