// The two lists of challenges, and the order in which the ladder climbs them.
#pragma once

#include "core/profile/challenge_records.hpp"

#include <filesystem>

namespace tombrelle {

struct LadderPosition {
    ChallengeList list = ChallengeList::fixed;
    int taskNumber = 1; // within the list, from 1

    bool operator==(const LadderPosition&) const = default;
};

// Where a number of completions leaves a player.
struct LadderStanding {
    ChallengeList list = ChallengeList::fixed;
    int lastTaskCompleted = 0;
    ChallengeCompletions completions;
};

struct ChallengesData {
    // Throws a ResourceError.
    static ChallengesData load(const std::filesystem::path& resourceFolder);

    const std::vector<ChallengeDefinition>& of(ChallengeList list) const {
        return list == ChallengeList::fixed ? fixed : infinitive;
    }
    const ChallengeDefinition& at(LadderPosition position) const {
        return of(position.list).at(position.taskNumber - 1);
    }

    // The first entry from that position on that still has numbers to give. The end of either list leads to the
    // start of the repeating one.
    std::optional<LadderPosition> nextPlayable(LadderPosition from, const ChallengeCompletions& completions) const;

    // How many challenges lie behind a player who is about to play that position.
    int ladderIndex(LadderPosition position, const ChallengeCompletions& completions) const;

    LadderStanding standingAfter(int challenges) const;

    std::vector<ChallengeDefinition> fixed;
    std::vector<ChallengeDefinition> infinitive;
};

int timesCompleted(const ChallengeCompletions& completions, LadderPosition position);

// What a number is after that many completions of its entry. Absent when its list is used up.
std::optional<double> numberAfter(const ChallengeNumber& number, int completions);

} // namespace tombrelle
