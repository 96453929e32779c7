/*
 * Reads the two challenge lists and answers where a player stands on them from a position and the
 * completions per entry. Everything rests on `numberAfter`: an entry is playable while each of its
 * numbers still has a value for the times it was completed.
 */
#include "progression/challenges/challenges_data.hpp"

#include "core/profile/challenge_json.hpp"
#include "engine/json_file.hpp"

#include <algorithm>
#include <array>

namespace tombrelle {
namespace {

// One exhausted number is enough to retire the entry. An entry whose numbers are all single
// values, or that has none, is never used up.
bool isUsedUp(const ChallengeDefinition& entry, int completions) {
    return std::ranges::any_of(std::array{&entry.valueX, &entry.valueY, &entry.valueZ},
                               [&](const auto* number) { return *number && !numberAfter(**number, completions); });
}

} // namespace

ChallengesData ChallengesData::load(const std::filesystem::path& resourceFolder) {
    return readJsonFile(resourceFolder / "challengesV2.json", [](const nlohmann::json& file) {
        ChallengesData data;
        FieldReader(file.at("challenges")).required("fixed", data.fixed).required("infinitive", data.infinitive);
        return data;
    });
}

std::optional<LadderPosition> ChallengesData::nextPlayable(LadderPosition from,
                                                           const ChallengeCompletions& completions) const {
    // The second start covers the whole repeating list, so entries before `from` get their turn
    // too. From task 4 of 5 in that list the order is 4, 5, then 1 to 5. Task numbers below 1 are
    // passed over, as `at` would throw for them.
    for (LadderPosition position : {from, LadderPosition{ChallengeList::infinitive, 1}})
        for (; position.taskNumber <= std::ssize(of(position.list)); ++position.taskNumber)
            if (position.taskNumber >= 1 && !isUsedUp(at(position), timesCompleted(completions, position)))
                return position;
    return std::nullopt;
}

int ChallengesData::ladderIndex(LadderPosition position, const ChallengeCompletions& completions) const {
    if (position.list == ChallengeList::fixed)
        return position.taskNumber - 1;
    // With 40 fixed entries and repeating tasks completed twice and once, the index is 43.
    int index = static_cast<int>(fixed.size());
    for (const auto& [taskNumber, times] : completions.infinitive)
        index += times;
    return index;
}

LadderStanding ChallengesData::standingAfter(int challenges) const {
    LadderStanding standing;
    // Replays the climb one completion at a time. With three playable fixed entries, four
    // challenges end on the first repeating one. Once nothing is playable the standing no longer
    // changes.
    for (int done = 0; done < challenges; ++done)
        if (const auto next = nextPlayable({standing.list, standing.lastTaskCompleted + 1}, standing.completions)) {
            standing.list = next->list;
            standing.lastTaskCompleted = next->taskNumber;
            ++standing.completions.of(next->list)[next->taskNumber];
        }
    return standing;
}

int timesCompleted(const ChallengeCompletions& completions, LadderPosition position) {
    const auto& counts = completions.of(position.list);
    const auto found = counts.find(position.taskNumber);
    return found == counts.end() ? 0 : found->second;
}

std::optional<double> numberAfter(const ChallengeNumber& number, int completions) {
    if (const auto* single = std::get_if<double>(&number))
        return *single;
    const auto& list = std::get<std::vector<double>>(number);
    // The list 5, 10, 20 gives 5 after no completions, 20 after two and nothing after three.
    if (completions < 0 || completions >= std::ssize(list))
        return std::nullopt;
    return list[completions];
}

} // namespace tombrelle
