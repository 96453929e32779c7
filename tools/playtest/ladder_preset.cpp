/*
 * Fills in the ladder values of a profile from its count of completed challenges, using the
 * challenge data in the resource folder.
 */
#include "playtest/ladder_preset.hpp"

#include "core/profile/challenge_json.hpp"
#include "core/profile/keys.hpp"
#include "engine/json_number.hpp"
#include "progression/challenges/challenges_data.hpp"

namespace tombrelle {

nlohmann::json withLadderPosition(nlohmann::json profile, const std::filesystem::path& resourceFolder) {
    const auto done = profile.find(keys::lastCompletedChallengeIndex.name);
    // The profile comes back untouched if the count is absent or not an integer, or if it already
    // holds `lastTaskCompleted`, whose value would otherwise be overwritten.
    if (done == profile.end() || !done->is_number_integer() || profile.contains(keys::lastTaskCompleted.name))
        return profile;

    const LadderStanding standing = ChallengesData::load(resourceFolder).standingAfter(numberFrom<int>(*done));
    profile[keys::lastChallengeType.name] = asJson(standing.list);
    profile[keys::lastTaskCompleted.name] = standing.lastTaskCompleted;
    profile[keys::challengeTaskTimesCompleted.name] = asJson(standing.completions);
    return profile;
}

} // namespace tombrelle
