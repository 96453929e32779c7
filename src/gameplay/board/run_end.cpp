#include "gameplay/board/run_end.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/board_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/log.hpp"
#include "core/profile/player.hpp"
#include "core/properties/gameplay.hpp"
#include "core/state/flags.hpp"
#include "core/util/numbers.hpp"
#include "gameplay/board/run_rules.hpp"
#include "presentation/screenshot_capturer.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

RunEnd::RunEnd(const BoardContext& context, BoardView& view)
    : context(context), events(context.toolkit.engine.events), player(context.player), view(view),
      scope(context.toolkit.engine) {}

void RunEnd::endRun(int score) {
    justFinished = false;
    events.dispatch(stopGameplayAudio);
    player.setIncrValue(keys::rateUsGameCount, 1, doNotWriteToFile);
    player.setIncrValue(keys::gameOverSinceLastFreeVideoReward, 1, doNotWriteToFile);
    context.menuFlags.mainMenuShown = true;

    events.dispatch(checkDynamicChallenge);
    events.dispatch(eventTypeRunOver);
    events.dispatch(eventTypeSetHueFromInnerRing);
    events.dispatch(showChallengeCompletedPopup, {.callback = scope.guard([this, score] { finish(score); })});
    // The run's stars, score and counts and the challenge it beat are written from its fall, not seconds later when
    // the menu comes back. Handed to the writing thread, since the frames of a fall must not wait for the disk, and in
    // the next frame, since this one has the most to do of the whole run.
    player.flushNextFrame();
}

void RunEnd::finish(int score) {
    if (!consistent(!justFinished, "You already finished once!!"))
        return;
    justFinished = true;
    context.runFlags.inGame = false;
    scope.after(properties::boardGameOverFallTime, [this, score] {
        context.screenshotCapturer.saveFile();
        sendAnalytics(score);
        events.dispatch(eventTypeSoundStatsMoveOut);
        goToMain();
    });
}

void RunEnd::sendAnalytics(int score) {
    if (const int runs = player.getTimesPlayed(); reportsHighscore(runs))
        events.dispatch(eventTypeGAHighscoreAfterRun,
                        {.total_runs = runs, .highscore = threeDigits(player.getBestScore())});
    events.dispatch(eventTypeGAGameOver, {.score = scoreBracket(score)});
}

void RunEnd::goToMain() {
    view.fadeScoreOutLater();

    const int runsSinceAd = player.getValue(keys::gameOverSinceLastAd) + 1;
    const bool adIsDue = context.isInterstitialAvailable() &&
                         runsSinceAd >= properties::gameoversCountToIntrestitialAdShow && player.adsAreEnabled();
    player.setValue(keys::gameOverSinceLastAd, adIsDue ? 0 : runsSinceAd, doNotWriteToFile);
    if (adIsDue) {
        player.setValue(keys::freeVideoRewardIgnored, false, doNotWriteToFile);
        events.dispatch(eventTypeShowInterstitial, {.callback = eventTypeMenuMoveIn, .endGame = true});
    } else {
        events.dispatch(eventTypeMenuMoveIn, {.endGame = true});
    }
}

} // namespace tombrelle
