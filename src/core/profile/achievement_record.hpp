// What the profile keeps of each achievement: the rules of its definition, and the player's progress.
#pragma once

#include "core/definitions/powerup_id.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

enum class AchievementObjective {
    currency,
    score,
    highscore,
    buyCharacter,
    unlockNumberOfCharacters,
    unlockSpecificCharacters,
    usingPowerup,
    run,
    completeNumberOfChallenges,
    screenshotShared,
    amountOfCurrency,
    using_,
};

// The part of the definition that holds the number of steps.
enum class IncrementalType { valueX, valueZ, valueUsing, unlockCharacters };

struct AchievementIds {
    std::string gamecenter;
    std::string google;

    bool operator==(const AchievementIds&) const = default;
};

// An event of this other objective clears the count.
struct AchievementCondition {
    AchievementObjective objective = AchievementObjective::currency;

    bool operator==(const AchievementCondition&) const = default;
};

enum class UsingMode { all, any, number };
enum class UsingKind { characters, characterCategories };

// With whom an achievement has to be played for.
struct UsingEntry {
    UsingMode mode = UsingMode::any;
    int number = 0; // how many different ones, in the mode of that name
    UsingKind kind = UsingKind::characters;
    std::vector<int> ids;

    bool operator==(const UsingEntry&) const = default;
};

struct CharacterCount {
    int value = 0;
    bool done = false;

    bool operator==(const CharacterCount&) const = default;
};

// The part of a definition that its record takes over at every start-up.
struct AchievementRules {
    AchievementObjective objective = AchievementObjective::score;
    std::optional<int> valueX;
    std::optional<int> valueY;
    std::optional<int> valueZ;
    bool exactValue = false;
    bool betweenValue = false;
    bool inOneRun = false;
    bool descriptionHidden = false;
    std::optional<PowerupId> duringPowerup;
    std::optional<PowerupId> usingPowerup;
    std::optional<AchievementCondition> condition;
    std::vector<UsingEntry> using_;
    std::vector<int> unlockCharacters;
    AchievementIds ids;

    bool operator==(const AchievementRules&) const = default;
};

struct AchievementRecord : AchievementRules {
    // Towards `incremental`.
    int progress() const { return currentIncremental.value_or(currentValue.value_or(0)); }

    int typeId = 0; // the definition's position, from 1
    std::optional<IncrementalType> incrementalType;
    std::optional<int> incremental; // the number of steps

    std::optional<int> currentValue;
    std::optional<int> currentIncremental;
    std::vector<UsingEntry> usingCompletion;       // like `using_`, with the ids that have had their turn
    std::map<int, CharacterCount> characterCounts; // by id, where every listed character must reach the target
    std::vector<int> unlockedCharacters;

    bool success = false;
    bool initialCheckCompleted = false; // it was done already at start-up, and gets no banner
    bool waitingForRunOverToCompleteChallenge = false;
    bool blockedUntilRunOverEvent = false;
    bool clearProgressOnUnblock = false;
    bool popupShown = false;        // and reported to the game network
    bool requestOnly = false;       // shown, but still to be reported
    bool analyticsReported = false; // its completion has been counted, which happens once however often it is sent

    bool operator==(const AchievementRecord&) const = default;
};

} // namespace tombrelle
