// The slot's other half: gathering the facts for a choice, and building the widget that was chosen.
#include "collection/characters/draw/draw_purchase.hpp"
#include "core/events/menu_events.hpp"
#include "core/properties/menu.hpp"
#include "menu/good_news/free_gift_button.hpp"
#include "menu/good_news/good_news_slot.hpp"
#include "menu/good_news/reward_video_widget.hpp"
#include "menu/left_slot.hpp"
#include "menu/menu_navigation.hpp"
#include "menu/menu_needs.hpp"
#include "menu/menu_status.hpp"
#include "presentation/recolor_list.hpp"

namespace tombrelle {

// The wait is a difference and may be negative: a gift ready at 1000 gives 60 at the time 940,
// which the choice counts as soon, and -10 at 1010, which it counts as ready. The values are read
// anew at each call, so stars paid a moment ago already count towards the draw.
GoodNewsFacts GoodNewsSlot::facts() const {
    const std::optional<WaitingGift> gift = player.getFreeGiftData();
    return {
        .rewardIsDue = needs.challengeFlags.showChallengeReward || player.getValue(keys::lastRunChallengeCompleted) ||
                       player.getValue(keys::currencyChallengeRewardNotGranted) ||
                       player.getValue(keys::lastRunChallengeSkipped),
        .challengesCompleted = player.getValue(keys::lastCompletedChallengeIndex),
        .canDrawCharacter = canBuyDraw(player),
        .timesDrawIgnored = player.getValue(keys::unlockCharacterButtonIgnoreCount),
        .videoIsDue =
            player.getValue(keys::gameOverSinceLastFreeVideoReward) >= properties::gameoversCountToIncentivizedAdShow &&
            needs.links.isIncentivizedAvailable(),
        .giftWait = gift ? std::optional(gift->readyTime - needs.clock.now()) : std::nullopt,
        .giftWasShown = player.getValue(keys::freeGiftShown),
        .canUpgradePowerup = player.getPowerupToUpgrade() != nullptr,
        .powerupsButtonRunsCount = player.getValue(keys::powerupsButtonRunsCount),
    };
}

// Expects buttonShown to be empty on entry. The rules nothing and upgradeLater leave it empty, so
// the test at the end keeps freeGiftShown as it was for them.
void GoodNewsSlot::follow(GoodNewsRule rule, bool transButton) {
    switch (rule) {
    case GoodNewsRule::challengeReward: createChallengeRewardButton(transButton); break;
    case GoodNewsRule::drawForChallenge:
    case GoodNewsRule::draw: createUnlockNewArrowButton(); break;
    // Zeroing the ignore count gives the draw a fresh start: with 2 it was barred from the draw
    // rule, and with 0 it may be offered again once the video has had its turn.
    case GoodNewsRule::videoBeforeDraw:
        player.setValue(keys::unlockCharacterButtonIgnoreCount, 0, doNotWriteToFile);
        [[fallthrough]];
    case GoodNewsRule::video:
        player.setValue(keys::gameOverSinceLastFreeVideoReward, 0, doNotWriteToFile);
        show(GoodNews::rewardVideo, std::make_unique<RewardVideoWidget>(needs.toolkit, player, scope));
        break;
    // The mark keeps a long countdown from being chosen again until another kind of offer has
    // removed it. Gifts that are ready or soon due pass without it.
    case GoodNewsRule::giftCountdown: player.setValue(keys::freeGiftShown, true, doNotWriteToFile); [[fallthrough]];
    case GoodNewsRule::giftReady:
    case GoodNewsRule::giftSoon:
        show(GoodNews::freeGift, std::make_unique<FreeGiftButton>(needs.toolkit, player, needs.clock));
        break;
    case GoodNewsRule::upgrade: createUpgradePowerupButton(); break;
    // Nothing is shown, but prepareStart has to raise the run count, or the choice would never
    // reach the next multiple of four.
    case GoodNewsRule::upgradeLater: increasePowerupButtonRunsCount = true; break;
    case GoodNewsRule::nothing: break;
    }
    // After any other offer the gift's countdown is news again.
    if (buttonShown && buttonShown != GoodNews::freeGift)
        player.removeValue(keys::freeGiftShown, doNotWriteToFile);
}

// The group takes ownership, and byKind keeps only a handle. A widget of another kind is left
// alone, since it may still be sliding out. Setting buttonShown closes the slot to further
// choices.
void GoodNewsSlot::show(GoodNews kind, std::unique_ptr<GoodNewsButton> button) {
    remove(kind);
    widget(kind) = center.insert(std::move(button));
    colors.add(static_cast<Button&>(*widget(kind)));
    leftSlot.raiseShareButton();
    buttonShown = kind;
}

// Clears the flags that announced the challenge as completed or skipped before the widget is made,
// so that they don't call for the same reward at the next choice.
void GoodNewsSlot::createChallengeRewardButton(bool handedOver) {
    needs.challengeFlags.showChallengeReward = false;
    player.removeValue(keys::lastRunChallengeCompleted, doNotWriteToFile);
    player.removeValue(keys::lastRunChallengeSkipped, doNotWriteToFile);
    show(GoodNews::challengeReward, needs.links.makeChallengeReward(handedOver, callbacks.regenerateCharacter));
}

void GoodNewsSlot::createUnlockNewArrowButton() {
    show(GoodNews::characterUnlock, needs.links.makeCharacterUnlock({
                                        .showCallback = scope.guard([this] { onDrawOpened(); }),
                                        .afterDrawCallback = callbacks.afterDraw,
                                        .hideCallback = scope.guard([this] {
                                            // Undoes what onDrawOpened set, and does so before the
                                            // event, so that a listener asking the status finds
                                            // the draw closed.
                                            status.drawIsOpen = false;
                                            events.dispatch(eventTypeUpdateStatisticButton);
                                        }),
                                    }));
}

void GoodNewsSlot::onDrawOpened() {
    status.drawIsOpen = true;
    const Handle<GoodNewsButton> button = widget(GoodNews::characterUnlock);
    button->stopAnimation();
    // While the draw is the challenge, the widget stays until the challenge's reward takes its place.
    if (player.getValue(keys::lastCompletedChallengeIndex) == challengesBeforeDraw)
        return;
    // The buttons stay off until the widget has shrunk and gone, so it can't be tapped on the way.
    // Only the widget is removed; buttonShown stays set and holds back a new offer.
    needs.toolkit.switchButtons(false);
    scope.transition(*button, {.scale = properties::tinyScale, .time = 250, .onComplete = [this] {
                                   needs.toolkit.switchButtons(true);
                                   remove(GoodNews::characterUnlock);
                               }});
}

void GoodNewsSlot::createUpgradePowerupButton() {
    // Counted when the offer is made, not when it is taken: a count of 4 becomes 5, and the next
    // three runs raise it to 8, where the offer returns. prepareMoveIn relies on this when it
    // takes one back.
    player.setIncrValue(keys::powerupsButtonRunsCount, 1);
    show(GoodNews::upgradePowerup, needs.links.makeUpgradePowerup({
                                       .showCallback = scope.guard([this](const Callback& openShop) {
                                           if (status.isBare())
                                               leaveMenuFor(needs, openShop);
                                       }),
                                       .removeButtonFnc = scope.guard([this] { remove(GoodNews::upgradePowerup); }),
                                   }));
}

} // namespace tombrelle
