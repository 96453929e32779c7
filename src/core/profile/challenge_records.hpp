// A challenge as the definitions file gives it, and what the profile keeps of the one under way.
#pragma once

#include "core/definitions/powerup_id.hpp"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tombrelle {

enum class ChallengeObjective {
    currency,
    score,
    highScore,
    buyCharacter,
    boost,
    revive,
    run,
    usePowerUp,
    unlockPowerUp
};

// The fixed list is played once; the other then repeats.
enum class ChallengeList { fixed, infinitive };

enum class ChallengeField { valueX, valueY, valueZ };

struct ChallengeCondition {
    ChallengeObjective objective = ChallengeObjective::currency;
    bool dontCollect = false;

    bool operator==(const ChallengeCondition&) const = default;
};

// All of a challenge but its numbers. A progress record takes it over from the definition.
struct ChallengeRules {
    std::optional<ChallengeObjective> objective; // absent in an empty record and in that of the finished ladder

    std::optional<std::string> dynamic; // the statistic that the numbers grow from
    std::optional<int> minValueX;
    int roundValueToNearest = 1;

    std::optional<PowerupId> valuePowerUp;  // only this one counts
    std::optional<PowerupId> duringPowerup; // events count only while it runs
    std::optional<ChallengeCondition> condition;

    bool exactValue = false;
    bool betweenValue = false;
    bool moreThan = false;
    bool dontCollect = false;
    bool continuousRuns = false;
    bool inOneRun = false;
    bool runOverListener = false; // counts each run by itself

    // Nearly reaching the target, or having done most of the runs, earns the offer of a revive.
    bool revive1 = false;
    bool revive2 = false;

    bool operator==(const ChallengeRules&) const = default;
};

// One number for every time that a challenge comes up, or a list with one for each time.
using ChallengeNumber = std::variant<double, std::vector<double>>;

struct ChallengeDefinition : ChallengeRules {
    std::optional<ChallengeNumber> valueX;
    std::optional<ChallengeNumber> valueY;
    std::optional<ChallengeNumber> valueZ;
    std::optional<ChallengeField> runsAmount; // the number that says how many runs must reach the goal

    bool operator==(const ChallengeDefinition&) const = default;
};

// A dynamic challenge keeps the targets that it was sized to, although the player's statistics move on.
struct DynamicChallenge : ChallengeDefinition {
    std::optional<int> value;
    std::optional<int> _valueY;

    bool operator==(const DynamicChallenge&) const = default;
};

struct ChallengeProgress : ChallengeRules {
    std::optional<int> valueX;
    std::optional<int> valueY;
    std::optional<int> valueZ;
    std::optional<int> runsAmount;

    std::optional<int> currentValue;
    std::optional<int> currentCompleteRunsValue;

    bool success = false;
    bool blockedUntilRunOverEvent = false;
    bool waitingForRunOverToCompleteChallenge = false;
    bool clearProgressOnUnblock = false;
    bool allChallengesCompleted = false;

    bool operator==(const ChallengeProgress&) const = default;
};

// How often each challenge was completed, by its position in its list, from 1.
struct ChallengeCompletions {
    using Counts = std::map<int, int>;

    Counts& of(ChallengeList list) { return list == ChallengeList::fixed ? fixed : infinitive; }
    const Counts& of(ChallengeList list) const { return list == ChallengeList::fixed ? fixed : infinitive; }

    bool operator==(const ChallengeCompletions&) const = default;

    Counts fixed{{1, 0}};
    Counts infinitive{{1, 0}};
};

} // namespace tombrelle
