// Plays runs the way a person does: it watches the rings, aims at the middle of a piece, and acts only by touching.
#pragma once

#include "engine/random.hpp"
#include "playtest/aim.hpp"

#include <functional>

namespace tombrelle {

class MainBoard;
class Playtest;

struct PlayerModel {
    double timingError = 0; // the standard deviation, in ms
    double leastTimeBetweenTaps = 0;
};

inline constexpr PlayerModel perfectPlayer;
inline constexpr PlayerModel newPlayer{110, 500};
inline constexpr PlayerModel regularPlayer{65, 350};
inline constexpr PlayerModel expertPlayer{35, 250};

class Bot {
public:
    explicit Bot(Playtest& game, PlayerModel model = perfectPlayer, std::uint64_t seed = 1);

    Appetites appetites;

    // Called after each frame that the bot lets pass.
    std::function<void()> onFrame;

    // Waits for the menu and presses its start button, unless a run is on already.
    void startRun();

    // Each of these first waits for a starting run to take touches, and throws when there is none. They all return
    // early at a game over. Under the booster or the multiplier the score may end up beyond the goal.
    int jump(int landings); // answers how many it made
    int playToScore(int score);
    int playUntil(const std::function<bool()>& condition); // these two answer the score
    void miss();

    // For those who step the game themselves: asked once before every frame, and followed by a tap when true.
    bool wantsToTap();

    const MainBoard& board() const;
    int score() const;
    bool isInRun() const;

private:
    void waitForRun();
    void step(bool tap);
    double drawTimingError();

    Playtest& game;
    PlayerModel model;
    Random random;
    Aim aim;
    double earliestTap = 0;
    double timingError = 0;
};

} // namespace tombrelle
