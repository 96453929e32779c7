// Turns a definition into the challenge that the player faces: its numbers and its wording.
#pragma once

#include "core/language/language_text.hpp"
#include "progression/challenges/challenges_data.hpp"

#include <functional>

namespace tombrelle {

// Applies a dynamic challenge's number to the player's statistic.
using DynamicSizing = std::function<int(double number)>;

// The record's numbers are its targets: those of a "more than" challenge lie one above the ones it names.
ChallengeProgress buildChallengeRecord(const ChallengeDefinition& definition, int timesCompleted,
                                       const DynamicSizing& sizeToPlayer);

// The number that the description names for a target.
std::optional<int> namedNumber(const ChallengeProgress& record, std::optional<int> target);

std::string descriptionKey(LadderPosition position);

// Fills the record's numbers into the placeholders.
LanguageText describeChallenge(LanguageText entry, const ChallengeProgress& record);

} // namespace tombrelle
