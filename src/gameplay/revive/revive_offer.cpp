/*
 * Runs the revive offer from its appearance to its answer. Title and button grow in while buttons
 * are switched off, then the heart drains as the button pulses. A press and the end of the drain
 * both lead to leave, which calls onLeaving at once and onGone after the shrink.
 */
#include "gameplay/revive/revive_offer.hpp"

#include "core/events/sound_events.hpp"
#include "core/properties/revive.hpp"
#include "gameplay/revive/revive_button.hpp"
#include "presentation/motion/moves.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

using properties::tinyScale;

constexpr double aboveCenter = 30;
constexpr double smallButtonScale = 0.8;
constexpr double countdownTime = 3000;
constexpr int beatCount = 4;

} // namespace

ReviveOffer::ReviveOffer(Toolkit& toolkit, RevivePayment payment, Callbacks callbacks)
    : Actor(toolkit.engine), toolkit(toolkit), callbacks(std::move(callbacks)),
      title(toolkit.addText(*this, texts::reviveText, {.x = 6, .y = -172, .fontSize = 80})),
      button(add<ReviveButton>(toolkit, payment, [this] { leave(ReviveAnswer::taken); })) {
    // A banner room 100 high puts the offer 30 + 50 = 80 above the center.
    moveTo(toolkit.screen.center - Point{0, aboveCenter + toolkit.bannerRoom.height() / 2});
    growIn();
}

void ReviveOffer::growIn() {
    constexpr double time = properties::reviveScreenShowTime;
    title.setScale(tinyScale);
    button.setScale(tinyScale);
    button.deactivate();
    toolkit.switchButtons(false);
    moveTogether(scope,
                 {{button, {.scale = smallButtonScale, .time = time, .delay = buttonDelay, .ease = Ease::outCirc}},
                  {title, {.scale = 1, .time = time, .delay = titleDelay, .ease = Ease::outCirc}}},
                 [this] { startCountdown(); });
    events.dispatch(eventTypeSoundDuringRevive, {.pitch = 1});
}

void ReviveOffer::startCountdown() {
    button.drain(countdown, countdownTime, [this] { leave(ReviveAnswer::ranOut); });
    beat();
    // Beats start at 0, 750, 1500 and 2250. The first is the direct call above, hence one repeat
    // fewer than beatCount.
    countdown.every(
        countdownTime / beatCount, [this] { beat(); }, beatCount - 1);
    button.activate();
    toolkit.switchButtons(true);
}

// A beat waits 225, shrinks for 300 and swells for 225, which fills the 750 between two beats. Its
// sound comes at the start and again at 525. The clear keeps an unfinished swell from working
// against the new beat.
void ReviveOffer::beat() {
    const auto swell = [this] {
        events.dispatch(eventTypeSoundRevive);
        heartbeat.transition(button, {.scale = 1, .time = 225, .ease = Ease::inBack});
    };
    events.dispatch(eventTypeSoundRevive);
    heartbeat.clear();
    heartbeat.transition(
        button, {.scale = smallButtonScale, .time = 300, .delay = 225, .ease = Ease::inOutBack, .onComplete = swell});
}

void ReviveOffer::leave(ReviveAnswer answer) {
    button.deactivate();
    // With the drain stopped, an offer that was taken cannot run out as well. A heartbeat left
    // running would compete with the shrink for the button's scale.
    countdown.clear();
    heartbeat.clear();
    if (answer == ReviveAnswer::taken)
        events.dispatch(eventTypeFadeOutSoundDuringRevive);

    const Motion shrink{.scale = tinyScale, .time = properties::reviveScreenTransTime};
    moveTogether(scope, {{button, shrink}, {title, shrink}}, [this, answer] {
        callbacks.onGone(answer);
        removeSelf();
    });
    callbacks.onLeaving();
}

} // namespace tombrelle
