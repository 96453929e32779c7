/*
 * Plays by stepping a `Playtest` frame by frame and deciding before each frame whether to tap. The
 * public ways to play wait for a run and then loop over `step`, which lets exactly one frame pass.
 * `wantsToTap` joins the ring speed from `Aim` with the player's timing error and least pause
 * between taps; `earliestTap` and `timingError` carry over from one call to the next.
 */
#include "playtest/bot.hpp"

#include "app/app.hpp"
#include "app/modules.hpp"
#include "gameplay/board/main_board.hpp"
#include "playtest/playtest.hpp"

#include <cmath>

namespace tombrelle {
namespace {

// Covers the splash, and a gift that opens before the run.
constexpr double longestStart = 8000;

} // namespace

// `drawTimingError` reads `model` and `random`, so both must stay declared before `timingError`.
Bot::Bot(Playtest& game, PlayerModel model, std::uint64_t seed)
    : game(game), model(model), random(seed), timingError(drawTimingError()) {}

// When patience runs out the loop just ends, and `waitForRun` then throws if there is still no
// run.
void Bot::startRun() {
    for (const double end = game.now() + Playtest::defaultPatience; !isInRun() && game.now() < end;) {
        if (game.app().modules().core.menuFlags.mainMenuShown && game.buttonsOn() && game.sees("startButton"))
            game.press("startButton");
        else
            step(false);
    }
    waitForRun();
}

int Bot::jump(int landings) {
    waitForRun();
    // A reference, so that the condition sees the counter move. From 3, two landings end the play
    // at 5.
    const int& landed = board().state().jumpsAfterStartOrRevive;
    const int before = landed;
    playUntil([&] { return landed - before >= landings; });
    return landed - before;
}

int Bot::playToScore(int goal) {
    return playUntil([&] { return score() >= goal; });
}

int Bot::playUntil(const std::function<bool()>& condition) {
    waitForRun();
    // Frames may have passed unwatched, and an angle from before them would give a false speed.
    aim.lookAway();
    while (isInRun() && !condition())
        step(wantsToTap());
    return score();
}

void Bot::miss() {
    waitForRun();
    while (isInRun())
        step(board().isReadyToJump() && isOverGap(board().field()));
}

bool Bot::wantsToTap() {
    if (!isInRun())
        return false;
    const double now = game.now();
    // `watch` stands first so that it runs in each frame of a run, even while the hero cannot
    // jump. Moving `earliestTap` up to now keeps a piece that passed in the meantime from counting
    // as a late tap.
    if (!aim.watch(board().field()) || !board().isReadyToJump()) {
        earliestTap = std::max(earliestTap, now);
        return false;
    }

    // A late tap still belongs to the piece that has just passed.
    const double from = std::max(earliestTap - now, -std::max(timingError, 0.0) - frameTime);
    // Taps in the frame nearest to the wanted moment. With frames of 16 ms and an error of 40, a
    // middle that passed 30 ms ago gives 10, more than 8, so it waits; a frame later -46 + 40 =
    // -6, and it taps.
    if (now < earliestTap || aim.timeToTarget(board().field(), appetites, from) + timingError > frameTime / 2)
        return false;
    earliestTap = now + model.leastTimeBetweenTaps;
    // One error lasts until the tap. A new draw in each frame would favour whichever came out
    // earliest.
    timingError = drawTimingError();
    return true;
}

// Looked up on each call, since a restart of the game replaces the board.
const MainBoard& Bot::board() const {
    return *game.app().modules().board;
}

int Bot::score() const {
    return board().state().currentScore;
}

bool Bot::isInRun() const {
    const RunFlags& runFlags = game.app().modules().core.runFlags;
    return runFlags.inGame && !runFlags.gameOver;
}

void Bot::waitForRun() {
    const auto hasBegun = [this] {
        return isInRun() && (board().isReadyToJump() || board().state().jumpsAfterStartOrRevive > 0);
    };
    // Counted in frames, since the game's clock stands still once it has exited.
    for (double waited = 0; !hasBegun(); waited += frameTime, step(false))
        if (waited >= longestStart)
            throw std::runtime_error("no run is on");
}

void Bot::step(bool tap) {
    if (tap)
        game.tap();
    else
        game.step();
    callIfSet(onFrame);
}

// Box and Muller's way from two even draws to a normal one.
double Bot::drawTimingError() {
    // Taking the draw from 1 turns a draw of 0 into log(1) rather than log(0).
    const double length = std::sqrt(-2 * std::log(1 - random.fraction()));
    return model.timingError * length * std::cos(radians(360 * random.fraction()));
}

} // namespace tombrelle
