// What the player wins or does between runs.
#pragma once

#include "engine/loop/event.hpp"

namespace tombrelle {

struct CharacterUnlocked {
    // A plain int, so a receiver cannot tell a character that was left unset from number 0.
    int character = 0;

    void describe(Fields& fields) const { fields("character", character); }
};
inline constexpr Event<CharacterUnlocked> eventTypeCharacterUnlocked{"eventTypeCharacterUnlocked"};

struct CharacterBought {
    bool fromCharactersScreen = false;

    void describe(Fields& fields) const { fields("fromCharactersScreen", fromCharactersScreen); }
};
inline constexpr Event<CharacterBought> eventTypeCharacterBought{"eventTypeCharacterBought"};

inline constexpr Event<> eventSpinCharactersChooser{"eventSpinCharactersChooser"};

struct UnlockPowerUp {
    // Starts at 1 rather than 0, so a payload sent without a value still stands for one.
    int value = 1;

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<UnlockPowerUp> eventTypeUnlockPowerUp{"eventTypeUnlockPowerUp"};

inline constexpr Event<> eventTypeScreenShotShared{"eventTypeScreenShotShared"};

struct EmitConfetti {
    // Both coordinates are plain numbers: a sender that leaves them out sends the point (0, 0),
    // not the absence of a point.
    double x = 0;
    double y = 0;

    void describe(Fields& fields) const { fields("x", x)("y", y); }
};
inline constexpr Event<EmitConfetti> eventTypeEmitConffettiParticlesForDailyRewardScreen{
    "eventTypeEmitConffettiParticlesForDailyRewardScreen"};

} // namespace tombrelle
