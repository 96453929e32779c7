/*
 * Runs the exchange of a video for stars. A tap mutes the stars counter and asks for a video; the
 * answer either pays or makes the button active again, then the counter listens once more and the
 * button hides if it has no video or no use. A payment is saved at once, while the figure on
 * screen rises only after the stars' flight. A shop that closes in between calls settleCounter,
 * which ends that wait and any muting.
 */
#include "services/shop/shop_video_button.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "core/properties/shops.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {
namespace {

constexpr int reward = properties::currencyToAddOnVideoWatched;
constexpr double burstRadius = 200;

} // namespace

ShopVideoButton::ShopVideoButton(ShopNeeds shopNeeds, VideoOffer videoOffer)
    : Button(shopNeeds.toolkit,
             {.name = "videoButton", .callback = [this] { watchVideo(); }, .colors = plainButtonColors}),
      needs(std::move(shopNeeds)), offer(std::move(videoOffer)) {
    toolkit.addImage(background, "button-large.png");
    addCaption();
    Button::changeColor();
    hideWhenOfNoUse(false);
}

// A camera, then "GET 25", a star and "FREE".
void ShopVideoButton::addCaption() {
    constexpr Color dark = properties::defaultDarkColor;
    constexpr double sidePadding = 30;
    const LanguageText& opening = toolkit.language[texts::rewardVideoWidgetTextLabel1];
    const TextStyle words{.fontSize = opening.fontSize.value_or(48), .color = dark, .anchorX = 0};

    double end = 0;
    // Lays the parts in a row, with `end` as the right edge so far: an icon 60 wide puts the words
    // at 78, and if these are 120 wide, they end at 198 and the star begins at 203.
    const auto append = [&end](double gap, DisplayObject& part) {
        part.x = end + gap;
        end = part.x + part.scaledWidth();
    };
    append(0, toolkit.addImage(image, "icon-video.png", {.scale = 0.9, .color = dark, .anchorX = 0}));
    append(18, toolkit.addText(image, opening.text + ' ' + std::to_string(reward), words));
    append(5, toolkit.addImage(image, "icon-star.png", {.scale = 0.65, .color = dark, .anchorX = 0}));
    append(12, toolkit.addText(image, texts::rewardVideoWidgetTextLabel2, words));

    image.anchorChildren = true;
    shrinkToFit(image, background.width() - 2 * sidePadding);
}

void ShopVideoButton::startPulse() {
    if (wasTapped || !isVisible)
        return;
    heartbeat.clear();
    pulse(heartbeat, *this, {.to = 1.1, .time = properties::videoButtonBoundeTime, .ease = Ease::inOutCubic});
}

void ShopVideoButton::watchVideo() {
    // Keeps startPulse from beating again; the clear then drops the running pulse, which would
    // work against the return to scale 1.
    wasTapped = true;
    heartbeat.clear();
    heartbeat.transition(*this, {.scale = 1, .time = properties::videoButtonBoundeTime, .ease = Ease::inOutCubic});
    deactivate();

    // The listener and the muting come before the request, so that even an answer given at once
    // finds them in place.
    scope.listen(eventTypeAfterAdWatch, [this](const VideoAnswer& answer) { onAnswer(answer); });
    counterIsMuted = true;
    events.dispatch(eventTypeSetCurrencyListener, {.state = false});
    events.dispatch(eventTypeWatchVideoForReward, {.callback = eventTypeAfterAdWatch});
}

void ShopVideoButton::onAnswer(const VideoAnswer& answer) {
    scope.unlisten(eventTypeAfterAdWatch);
    needs.player.setValue(keys::gameOverSinceLastAd, 0, doNotWriteToFile);
    if (answer.failed)
        activate();
    else
        pay();

    // Comes after pay(), so that the counter misses the balance announced there and rises only
    // with the flying stars.
    counterIsMuted = false;
    events.dispatch(eventTypeSetCurrencyListener, {.state = true});
    hideWhenOfNoUse(true);
}

void ShopVideoButton::pay() {
    Player& player = needs.player;
    player.setValue(keys::lastFreeGiftAdWatchTime, needs.clock.now(), doNotWriteToFile);
    player.setIncrValue(keys::currencyCounter, reward, doNotWriteToFile);
    player.store(); // the stars fly in at once, so they are on disk before the next frame
    if (offer.announcesBalance)
        events.dispatch(eventTypeStarsCountChanged, {.value = player.getValue(keys::currencyCounter), .last = true});

    // VideoCounters hears both this reset and eventTypeGAReward. In the other order, a due reset
    // would wipe a video just counted.
    events.dispatch(eventTypeResetVideosWatched);
    events.dispatch(eventTypeGAVideoRewardWatched, {.reward = "Currency", .placement = offer.placement});
    events.dispatch(eventTypeGAReward);
    events.dispatch(eventTypeSoundRewardClaimed);
    emittRewardParticles(toolkit, localToContent(), burstRadius);

    // The button stays inactive until this timer fires, so a second video cannot be started from
    // it meanwhile.
    untilCount = scope.after(properties::videoStarsDelay + properties::videoStarsTransitionTime, [this] {
        activate();
        events.dispatch(eventTypeAnimateUpdateCurrency, {.value = reward});
    });
}

// After any answer the button may be tapped again, but the network fetches the next video only after it: the button
// waits for that out of sight.
void ShopVideoButton::hideWhenOfNoUse(bool mayComeBack) {
    const auto isOfNoUse = [this] { return offer.isOfUse && !offer.isOfUse(); };
    if (isOfNoUse()) {
        isVisible = false;
        return;
    }
    if (needs.isIncentivizedAvailable())
        return;
    isVisible = false;
    if (!mayComeBack)
        return;
    waitingForVideo.listen(eventTypeVideoReady, [this, isOfNoUse] {
        if (!needs.isIncentivizedAvailable())
            return;
        // Asked before the clear, which drops this listener and the isOfNoUse it holds.
        isVisible = !isOfNoUse();
        waitingForVideo.clear();
    });
}

void ShopVideoButton::settleCounter() {
    // A pending timer means that the stars are saved but not yet shown, so the full balance is
    // sent instead of the animated rise. Both parts reset their own condition, so a second call
    // does nothing unless an answer or a tap came in between.
    if (untilCount.isPending()) {
        untilCount.cancel();
        events.dispatch(eventTypeStarsCountChangedManually, {.value = needs.player.getValue(keys::currencyCounter)});
    }
    if (std::exchange(counterIsMuted, false))
        events.dispatch(eventTypeSetCurrencyListener, {.state = true});
}

} // namespace tombrelle
