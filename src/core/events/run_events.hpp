// What happens in a run, for whoever counts it.
#pragma once

#include "core/definitions/powerup_id.hpp"
#include "engine/loop/event.hpp"

namespace tombrelle {

struct StartGame {
    bool afterRevive = false;

    void describe(Fields& fields) const { fields("afterRevive", afterRevive); }
};
inline constexpr Event<StartGame> eventTypeStartGame{"eventTypeStartGame"};

struct GameStarted {
    int character = 0;
    bool randomCharacter = false;

    void describe(Fields& fields) const { fields("character", character)("randomCharacter", randomCharacter); }
};
inline constexpr Event<GameStarted> eventTypeGameStarted{"eventTypeGameStarted"};

// One landing, whatever it is worth.
struct ScoreUp {
    // Absent is not the same as 0: a landing can be announced without a score, and a receiver has
    // to test this before reading it.
    std::optional<int> score;

    void describe(Fields& fields) const { fields("score", score); }
};
inline constexpr Event<ScoreUp> eventTypeScoreUp{"eventTypeScoreUp"};

struct ScoreEarned {
    // Always a number, unlike the optional score in ScoreUp, so it can be added up without a test;
    // left unset it adds 0.
    int value = 0;

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<ScoreEarned> eventTypeScoreEarned{"eventTypeScoreEarned"};

inline constexpr Event<> eventTypeCurrencyCollected{"eventTypeCurrencyCollected"};

struct StarsEarned {
    // Starts at 1, so a payload sent without a value counts as a single star.
    int value = 1;

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<StarsEarned> eventTypeStarsEarned{"eventTypeStarsEarned"};

// Any power-up was taken, and is about to start.
struct BoosterUsed {
    // The default is a real power-up, not an empty mark: a sender that forgets to set it reports a
    // booster.
    PowerupId powerup = PowerupId::booster;

    void describe(Fields& fields) const { fields("powerup", powerup); }
};
inline constexpr Event<BoosterUsed> eventTypeBoosterUsed{"eventTypeBoosterUsed"};

// It has started.
struct UsePowerUp {
    // Has the same default as in BoosterUsed, so the sender has to name the power-up in both
    // events.
    PowerupId powerup = PowerupId::booster;
    int value = 1;

    void describe(Fields& fields) const { fields("powerup", powerup)("value", value); }
};
inline constexpr Event<UsePowerUp> eventTypeUsePowerUp{"eventTypeUsePowerUp"};

struct GameOver {
    bool gapLanded = false;
    bool ringRemoved = false;

    void describe(Fields& fields) const { fields("gapLanded", gapLanded)("ringRemoved", ringRemoved); }
};
// This alone does not mean that the run has ended, as a revive may follow; eventTypeRunOver tells
// that.
inline constexpr Event<GameOver> eventTypeGameOver{"eventTypeGameOver"};

inline constexpr Event<> eventTypeReviveUsed{"eventTypeReviveUsed"};

// After a game over that was not revived.
inline constexpr Event<> eventTypeRunOver{"eventTypeRunOver"};

} // namespace tombrelle
