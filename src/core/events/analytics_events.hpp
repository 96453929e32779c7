// What the game tells the analytics service. Counts that travel as text have at least three digits, so they sort.
#pragma once

#include "engine/loop/event.hpp"

#include <string>

namespace tombrelle {

// The score arrives here as finished text, and nothing in this struct pads or checks it.
struct GAGameOver {
    std::string score;

    void describe(Fields& fields) const { fields("score", score); }
};
// The template argument fixes which payload goes with the event. The text repeats the constant's
// name, as it does throughout this header, so a rename has to change both.
inline constexpr Event<GAGameOver> eventTypeGAGameOver{"eventTypeGAGameOver"};

struct GAHighscoreAfterRun {
    int total_runs = 0;
    std::string highscore;

    // Pairs of name and value can be chained. A member added to the struct must be added here too,
    // or the description will lack it.
    void describe(Fields& fields) const { fields("total_runs", total_runs)("highscore", highscore); }
};
inline constexpr Event<GAHighscoreAfterRun> eventTypeGAHighscoreAfterRun{"eventTypeGAHighscoreAfterRun"};

struct GAReviveUsed {
    std::string option;

    void describe(Fields& fields) const { fields("option", option); }
};
inline constexpr Event<GAReviveUsed> eventTypeGAReviveUsed{"eventTypeGAReviveUsed"};
// Carries no payload, so the event itself is the whole message.
inline constexpr Event<> eventTypeGAReviveVideo{"eventTypeGAReviveVideo"};

// One payload serves both events below, so only the event tells a completed challenge from a
// skipped one.
struct GAChallenge {
    std::string challenge_number;

    void describe(Fields& fields) const { fields("challenge_number", challenge_number); }
};
inline constexpr Event<GAChallenge> eventTypeGAChallengeComplete{"eventTypeGAChallengeComplete"};
inline constexpr Event<GAChallenge> eventTypeGAChallengeSkipped{"eventTypeGAChallengeSkipped"};

struct GAAchievementComplete {
    std::string id;

    void describe(Fields& fields) const { fields("id", id); }
};
inline constexpr Event<GAAchievementComplete> eventTypeGAAchievementComplete{"eventTypeGAAchievementComplete"};

// Carries a number as text and not which character was won. Padding makes 9 into 009, which sorts
// before 010, whereas a plain 10 would sort before 9.
struct GACharacterUnlocked {
    std::string unlocked_characters_number;

    void describe(Fields& fields) const { fields("unlocked_characters_number", unlocked_characters_number); }
};
inline constexpr Event<GACharacterUnlocked> eventTypeGACharacterUnlocked{"eventTypeGACharacterUnlocked"};

struct GACharacterUnlockedByLike {
    std::string url;

    void describe(Fields& fields) const { fields("url", url); }
};
inline constexpr Event<GACharacterUnlockedByLike> eventTypeGACharacterUnlockedByLike{
    "eventTypeGACharacterUnlockedByLike"};

// Unlike the padded counts, this one travels as a plain int.
struct GASecretCharacterUnlocked {
    int index = 0;

    void describe(Fields& fields) const { fields("index", index); }
};
inline constexpr Event<GASecretCharacterUnlocked> eventTypeGASecretCharacterUnlocked{
    "eventTypeGASecretCharacterUnlocked"};

// The power-up is given as text and not as a PowerupId, so this header needs nothing from the
// definitions.
struct GAPowerupUnlocked {
    int level = 0;
    std::string powerup;

    void describe(Fields& fields) const { fields("level", level)("powerup", powerup); }
};
inline constexpr Event<GAPowerupUnlocked> eventTypeGAPowerupUnlocked{"eventTypeGAPowerupUnlocked"};

struct GADailyRewardGranted {
    int day = 0;

    void describe(Fields& fields) const { fields("day", day); }
};
inline constexpr Event<GADailyRewardGranted> eventTypeGADailyRewardGranted{"eventTypeGADailyRewardGranted"};

struct GAProgress {
    int progress = 0;

    void describe(Fields& fields) const { fields("progress", progress); }
};
inline constexpr Event<GAProgress> eventTypeGAProgress{"eventTypeGAProgress"};

// Both members are strings, so a braced initialiser with the two swapped still compiles. The
// reward comes first, then the placement.
struct GAVideoRewardWatched {
    std::string reward;
    std::string placement;

    void describe(Fields& fields) const { fields("reward", reward)("placement", placement); }
};
inline constexpr Event<GAVideoRewardWatched> eventTypeGAVideoRewardWatched{"eventTypeGAVideoRewardWatched"};

struct GAShareEvent {
    std::string service;

    void describe(Fields& fields) const { fields("service", service); }
};
inline constexpr Event<GAShareEvent> eventTypeGAShareEvent{"eventTypeGAShareEvent"};

struct GAErrorMessage {
    std::string message;

    void describe(Fields& fields) const { fields("message", message); }
};
// The event's name does not follow that of its payload, so a search for one will not find the
// other.
inline constexpr Event<GAErrorMessage> eventTypeGAFBERRORMessage{"eventTypeGAFBERRORMessage"};

} // namespace tombrelle
