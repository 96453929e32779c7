/*
 * Connects the revive rule and the revive offer to the player's data and the game's events. First
 * isRevivePossible gathers what the rule needs; then show puts up a progress bar and the offer,
 * and the offer's answer leads either to accept or to afterNoRevive. The flag reviveUsed, set in
 * accept, makes later verdicts negative until it is cleared.
 */
#include "gameplay/revive/revive_widget.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/run_events.hpp"
#include "core/profile/player.hpp"
#include "gameplay/revive/near_best_bar.hpp"
#include "gameplay/revive/revive_offer.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

ReviveWidget::ReviveWidget(Toolkit& toolkit, Player& player, std::function<bool()> isIncentivizedAvailable)
    : toolkit(toolkit), player(player), isIncentivizedAvailable(std::move(isIncentivizedAvailable)),
      scope(toolkit.engine) {}

// With the score already recorded, a new best equals bestScore, so it does not count as falling
// short of it.
ReviveVerdict ReviveWidget::isRevivePossible(int score) const {
    const std::optional<ChallengeProgress>& challenge = player.getValue(keys::currentChallengeProgressOpt);
    return judgeRevive({.score = score,
                        .bestScore = player.getBestScore(),
                        .lastCompletedChallengeIndex = player.getValue(keys::lastCompletedChallengeIndex),
                        .stars = player.getValue(keys::currencyCounter),
                        .videoReady = isIncentivizedAvailable(),
                        .reviveUsed = reviveUsed,
                        .challenge = challenge ? &*challenge : nullptr});
}

void ReviveWidget::show(ReviveRequest request) {
    Engine& engine = toolkit.engine;
    // Video goes before stars whenever one is available. The choice is made once here and kept for
    // the whole offer, even if availability changes while it is shown.
    const RevivePayment payment = isIncentivizedAvailable() ? RevivePayment::video : RevivePayment::stars;

    // hideBar tells the two kinds of bar apart by this handle, so a bar left from an earlier offer
    // would be hidden in place of the challenge bar. When both causes hold, only the challenge bar
    // is shown.
    nearBestBar.remove();
    if (request.verdict.causeOfChallenge)
        engine.events.dispatch(eventTypeGenerateChallengeBar,
                               {.showIt = true, .withPreviousChallenge = true, .noSound = true, .revive = true});
    else if (request.verdict.causeNearHighscore)
        nearBestBar = engine.stage.add<NearBestBar>(toolkit, request.score);

    const auto onGone = [this, payment, request = std::move(request)](ReviveAnswer answer) {
        if (answer == ReviveAnswer::taken)
            accept(payment, request);
        else
            request.afterNoRevive();
    };
    engine.stage.add<ReviveOffer>(
        toolkit, payment,
        ReviveOffer::Callbacks{.onLeaving = scope.guard([this] { hideBar(); }), .onGone = scope.guard(onGone)});
}

void ReviveWidget::hideBar() {
    if (nearBestBar)
        nearBestBar->hide();
    else
        toolkit.engine.events.dispatch(eventTypeHideChallengeWidget);
}

void ReviveWidget::accept(RevivePayment payment, const ReviveRequest& request) {
    Dispatcher& events = toolkit.engine.events;
    events.dispatch(eventTypeReviveUsed);
    // The revive is spent as soon as the offer is taken, so a video that fails afterwards does not
    // give it back.
    reviveUsed = true;
    if (payment == RevivePayment::stars) {
        request.reviveCallback(payment);
        return;
    }

    // The request is captured by copy because the reference points into the offer's callback, and
    // the offer removes itself right after that callback returns, while the video's answer may
    // come later.
    const auto afterVideo = [this, request](const VideoAnswer& answer) {
        if (answer.failed) {
            request.afterNoRevive();
            return;
        }
        player.setValue(keys::gameOverSinceLastAd, 0);
        request.reviveCallback(RevivePayment::video);
    };
    events.dispatch(eventTypeWatchVideoForReward, {.callback = scope.guard(afterVideo)});
}

} // namespace tombrelle
