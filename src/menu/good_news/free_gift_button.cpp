/*
 * A menu button that counts down to a gift, lets the player open it and pays out its stars.
 * update() refreshes the label once a second until the wait is over, and becomeReady() then makes
 * the button pressable. open() fades the icon and label into the reward line, and once the fades
 * are done payOut() records the opening and grants the stars. leave() then either removes the
 * button or slides it out, and restart() begins the next countdown on the same widget. The state
 * and the active flag together decide which touches count.
 */
#include "menu/good_news/free_gift_button.hpp"

#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/language/texts.hpp"
#include "menu/good_news/reward_line.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/motion/moves.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/stars/star_grants.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {

namespace {

constexpr double slideTime = 600;
constexpr UnixSeconds twelveHours = 43200;

} // namespace

// Hours appear only from 3600 seconds on: 3661 gives "1:01:01", while 3599 gives "59:59". Callers
// pass a positive wait.
std::string countdownText(UnixSeconds seconds) {
    constexpr UnixSeconds hour = 3600;
    if (seconds >= hour)
        return fmt::format("{}:{:02}:{:02}", seconds / hour, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// The player must already have gift data, since value() demands it.
FreeGiftButton::FreeGiftButton(Toolkit& toolkit, Player& player, const WallClock& clock)
    : GoodNewsButton(toolkit, 0.6, {.name = "freeGiftButton", .callback = [this] { open({}); }, .notFront = true}),
      player(player), clock(clock),
      icon(toolkit.addImage(image, "icon-gift.png", {.y = -14, .color = properties::defaultDarkColor})),
      label(toolkit.addText(image, "00:00",
                            {.y = 0.32 * background.height(), .fontSize = 28, .color = properties::defaultDarkColor})),
      waiting(player.getFreeGiftData().value()) {
    scope.onTouch(*this, [this](const Touch&) {
        bumpLabel();
        return false;
    });
    countDown();
}

void FreeGiftButton::countDown() {
    state = State::countingDown;
    deactivate();
    // The timer is set before the first update(), because that update may find the gift ready and
    // call becomeReady(), which stops the timers. The other way round, the timer would go on
    // ticking on a ready button.
    timers.every(1000, [this] { update(); });
    update();
}

void FreeGiftButton::update() {
    // The clock was set back while the gift waited.
    if (waiting.readyTime - clock.now() > waiting.gift.time)
        waiting = player.chooseFreeGiftData().value_or(waiting);
    const UnixSeconds wait = waiting.readyTime - clock.now();
    label.setText(wait > 0 ? countdownText(wait) : toolkit.language.text(texts::menuFreeGiftOpenLabel));
    if (wait <= 0)
        becomeReady();
}

void FreeGiftButton::bumpLabel() {
    if (state != State::countingDown || bump.isRunning())
        return;
    // The way back replaces the first half in the same handle, so isRunning() covers both halves
    // of 200 ms and further touches are ignored until the label is back at its size.
    bump = scope.transition(label, {.scale = 1.05, .time = 200, .onComplete = [this] {
                                        bump = scope.transition(label, {.scale = 1, .time = 200});
                                    }});
    events.dispatch(eventTypeSoundLockedArrow);
}

void FreeGiftButton::becomeReady() {
    stopTimers();
    // While the button is still being moved it tries again every 150 ms. Until then the state
    // stays countingDown and the button inactive, though the label already shows the open text.
    if (onboardTransition.isRunning() || moveTransition.isRunning()) {
        timers.after(150, [this] { becomeReady(); });
        return;
    }
    // The widget turns into the ready button itself, so the menu has no old reference to drop, only the slot to
    // claim.
    events.dispatch(eventTypeReloadFreeGiftRef, {.ref = this});
    state = State::ready;
    activate();
    animIconLoopStart();
}

void FreeGiftButton::animIconLoopStart() {
    if (!active())
        return;
    // Stopping first resets rotation and scale, so a second start does not pile new loops on the
    // old ones.
    animIconLoopStop();
    swell(attention, *this);
    wiggle(attention, icon);
}

void FreeGiftButton::animIconLoopStop() {
    attention.clear();
    icon.rotation = 0;
    setScale(1);
}

void FreeGiftButton::open(const Callback& callback) {
    emittRewardParticles(toolkit, localToContent(), 300);
    if (!active())
        return;
    state = State::opened;
    animIconLoopStop();
    // From here a second press ends at the active() check above, so one gift cannot be paid out
    // twice.
    deactivate();
    rewardLine = addRewardLine(toolkit, image, waiting.gift.reward,
                               {.starScale = 0.62, .textShiftX = -0.25, .textShiftY = 0.05, .starRise = 6});

    // The count must equal the number of transitions that end in `claimed`: the icon's and one for
    // each child of the reward line. The label's fade is not among them. Were the count too high,
    // payOut() would not run.
    const Callback faded = afterAll(3, [this, callback] {
        payOut();
        leave(callback);
    });
    const Callback claimed = [this, faded] {
        events.dispatch(eventTypeSoundRewardClaimed);
        faded();
    };
    scope.transition(label, {.alpha = 0, .ease = Ease::inCirc});
    for (const auto& part : rewardLine->children())
        scope.transition(*part, {.alpha = 1, .ease = Ease::inCirc, .onComplete = claimed});
    scope.transition(icon, {.alpha = 0, .ease = Ease::inCirc, .onComplete = claimed});
    events.dispatch(eventTypePlayGoldCollectedSound, {.amount = waiting.gift.reward});
}

// The gift counts as opened only now, so that the same write holds its stars: leaving earlier loses nothing.
void FreeGiftButton::payOut() {
    player.setIncrValue(keys::freeGiftIndex, 1);
    // The index has already gone up. With three entries in the table, the openings that bring it
    // to 1, 2 and 3 stamp the present time, and the fourth is the first to set both timestamps
    // twelve hours ahead.
    if (player.getValue(keys::freeGiftIndex) <= std::ssize(properties::freeGiftData)) {
        player.setValue(keys::freeGiftTimestamp, clock.now());
    } else {
        player.setValue(keys::freeGiftTimestampUnlock, clock.now() + twelveHours);
        player.setValue(keys::freeGiftTimestamp, clock.now() + twelveHours);
    }
    player.chooseFreeGiftData();
    // `waiting` is not replaced until restart(), so this still pays the gift just opened, even
    // though the next one has been chosen.
    grantStars(events, player, waiting.gift.reward);
}

void FreeGiftButton::leave(const Callback& callback) {
    // With a callback given, the event is not dispatched at all. Otherwise its answer decides
    // whether the button makes way for good.
    if (callback || events.dispatch(eventTypeCheckIfShowUnlockNewCharacterWidget, {.delay = 500})) {
        // Removal and callback follow even when the slide is cancelled, so whoever waits for the
        // callback is not left hanging.
        slideOut([this, callback](bool) {
            removeSelf();
            callIfSet(callback);
        });
        return;
    }
    if (player.getFreeGiftData()) {
        slideOut([this](bool arrived) { restart(arrived); });
    } else {
        // Used for both completion and cancellation, so that an interrupted fade does not leave a
        // half-transparent button behind.
        const auto vanish = [this] { removeSelf(); };
        scope.transition(
            *this,
            {.alpha = 0, .time = 2000, .delay = 3000, .ease = Ease::inCirc, .onComplete = vanish, .onCancel = vanish});
    }
}

// Reports the end of the slide either way: true when it arrived off screen, false when something
// cancelled it.
void FreeGiftButton::slideOut(const std::function<void(bool arrived)>& onEnded) {
    scope.transition(*this, {.x = offScreenX(),
                             .time = slideTime,
                             .ease = Ease::inCirc,
                             .onComplete = [onEnded] { onEnded(true); },
                             .onCancel = [onEnded] { onEnded(false); }});
}

// Undoes what open() did to the widget and takes up the next gift, which the player must still
// have. After a cancelled slide the button is not sent back to its place, but the countdown starts
// all the same.
void FreeGiftButton::restart(bool slideBack) {
    waiting = player.getFreeGiftData().value();
    rewardLine.remove();
    label.alpha = icon.alpha = 1;
    if (slideBack)
        scope.transition(*this, {.x = inPosition.x, .time = slideTime, .ease = Ease::outCirc});
    countDown();
}

} // namespace tombrelle
