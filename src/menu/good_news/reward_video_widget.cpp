/*
 * Leads from a tap through the video to the payout and the widget's own removal. The answer
 * arrives in a scope that outlasts the widget, so the stars can be granted with or without it.
 * While the widget lives, the stars are credited first and the counter follows later; isCountOwed
 * bridges the gap, and settle clears it so that the timer and finalize together announce the
 * amount only once.
 */
#include "menu/good_news/reward_video_widget.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/menu.hpp"
#include "engine/engine.hpp"
#include "menu/good_news/reward_line.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/stars/star_grants.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr double startScale = 0.8;
constexpr double fadeTime = 1000;
constexpr int amount = properties::rewardVideoCurrencyAmount;

} // namespace

RewardVideoWidget::RewardVideoWidget(Toolkit& toolkit, Player& player, Scope& lasting)
    : GoodNewsButton(toolkit, 0.75,
                     {.name = "rewardVideoButton", .callback = [this] { watchVideo(); }, .notFront = true}),
      player(player), lasting(lasting), icon(toolkit.addImage(image, "icon-video.png", {.y = -20, .scale = 1.1})) {
    const Text& price = toolkit.addText(image, std::to_string(amount), {.x = -16, .y = 54, .fontSize = 38});
    toolkit.addImage(image, "icon-star.png",
                     {.x = price.boundsInParent().xMax + 2, .y = price.y - 3, .scale = 0.6, .anchorX = 0});
    image.setFillColor(properties::defaultDarkColor);
    setScale(startScale);
}

void RewardVideoWidget::animIconLoopStart() {
    // After the tap the widget is busy with the video and its payout, and the loops must not start
    // again.
    if (pressed)
        return;
    // Without clearing both scopes a second start would lay new loops over the running ones.
    beat.clear();
    rocking.clear();
    wiggle(rocking, icon);
    pulse(beat, *this, {.to = 1, .back = startScale, .time = 250, .ease = Ease::outSine, .easeBack = Ease::inSine});
}

void RewardVideoWidget::animIconLoopStop() {
    beat.clear();
    rocking.clear();
    // The pulse may have stopped anywhere between 0.8 and 1. The scale is led back to 0.8, or set
    // to it at once if this transition is cancelled.
    beat.transition(*this, {.scale = startScale, .onCancel = [this] { setScale(startScale); }});
}

void RewardVideoWidget::watchVideo() {
    beat.clear();
    toolkit.switchButtons(false);
    events.dispatch(eventTypeStopMusic);
    pressed = true;
    deactivate();

    // Captures a handle and references instead of this, because the widget may be gone when the
    // answer comes.
    lasting.listen(eventTypeAfterAdWatch, [widget = Handle(*this), &toolkit = toolkit, &player = player,
                                           &lasting = lasting](const VideoAnswer& answer) {
        // One tap gets one answer; a listener left behind would pay again after the next video.
        lasting.unlisten(eventTypeAfterAdWatch);
        Dispatcher& events = toolkit.engine.events;
        if (!answer.failed) {
            events.dispatch(eventTypeGAVideoRewardWatched, {.reward = "Currency", .placement = "NewsWidget"});
            player.setValue(keys::gameOverSinceLastAd, 0);
        }
        // A living widget pays by itself and switches the buttons on in showReward. Below, a
        // failed video just sends the widget off, and a watched one without a widget is paid
        // directly.
        if (widget && !answer.failed)
            return widget->reward();
        toolkit.switchButtons(true);
        if (widget)
            widget->leave();
        else if (!answer.failed)
            grantStars(events, player, amount);
    });
    // Sent only after the listener is in place, so that even an immediate answer is heard.
    events.dispatch(eventTypeWatchVideoForReward, {.callback = eventTypeAfterAdWatch});
}

// The stars are the player's from the answer on, while the counter counts them only once the widget has shown them.
void RewardVideoWidget::reward() {
    creditStars(events, player, amount);
    isCountOwed = true;
    scope.transition(image,
                     {.alpha = 0, .time = fadeTime, .ease = Ease::inCirc, .onComplete = [this] { showReward(); }});
}

void RewardVideoWidget::showReward() {
    emittRewardParticles(toolkit, localToContent(), 200);
    events.dispatch(eventTypePlayGoldCollectedSound, {.amount = amount});
    toolkit.switchButtons(true);
    events.dispatch(eventTypeSoundRewardClaimed);
    const RewardLineLook look{.starScale = 0.6, .textShiftX = -0.26, .textShiftY = 0.08, .starGap = 6, .starRise = 4};
    for (const auto& part : addRewardLine(toolkit, *this, amount, look).children())
        scope.transition(*part, {.alpha = 1, .time = fadeTime, .ease = Ease::inCirc});

    scope.after(properties::eachGoldBrickRewardedVideoAddTime, [this] { settle(); });
    // The line fades in for 1000 and stays for another 3000, so the widget leaves after 4000. If
    // it is removed earlier, finalize settles the count.
    scope.after(fadeTime + 3000, [this] { leave(); });
}

void RewardVideoWidget::settle() {
    if (std::exchange(isCountOwed, false))
        events.dispatch(eventTypeAnimateUpdateCurrency, {.value = amount});
}

void RewardVideoWidget::leave() {
    scope.transition(*this, {.x = outPosition.x,
                             .ease = Ease::outCirc,
                             .onComplete =
                                 [this] {
                                     // The slot answers this by bringing a draw if one may be
                                     // offered, so it is sent only when the widget has left the
                                     // place. A cancelled exit removes the widget without the
                                     // event.
                                     events.dispatch(eventTypeVideoRewardButtonRemoved);
                                     removeSelf();
                                 },
                             .onCancel = [this] { removeSelf(); }});
}

} // namespace tombrelle
