/*
 * Fills the place left of the start button. MenuScreen drives it: rebuildShareButton() runs after
 * each move-in begins, checkCrossPromo() when the app resumes, and slideOut() along with the rest
 * of the menu. An advert is due only while neither handle is set, so it never joins a share
 * button, and both kinds move through slide(), whose single tag makes a new slide cancel the
 * running one.
 */
#include "menu/left_slot.hpp"

#include "core/properties/ladder.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_needs.hpp"
#include "menu/share/share_button.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/screenshot_capturer.hpp"

namespace tombrelle {

LeftSlot::LeftSlot(const MenuNeeds& needs, Group& center, const MenuLayout& layout, RecolorList& colors)
    : needs(needs), center(center), layout(layout), colors(colors), scope(needs.toolkit.engine) {}

void LeftSlot::rebuildShareButton(bool pulsing) {
    share.remove();
    // Only a score above half the best gets past: with a best of 40, a score of 20 gives 40 <= 40
    // and stops, while 21 goes on. With no scores yet, 0 <= 0 stops too.
    if (2 * needs.player.getPreviousScore() <= needs.player.getBestScore())
        return;
    const std::optional<Picture> screenshot = needs.toolkit.engine.pictures.loadOnce(needs.capturer.currentFile());
    if (!screenshot)
        return;
    share = center.add<ShareButton>(needs, *screenshot);
    colors.add(static_cast<Button&>(*share));
    share->moveTo(layout.share.outPosition);
    slide(*share, layout.share.inPosition, {.time = 250});
    if (pulsing)
        share->animIconLoopStart();
}

void LeftSlot::raiseShareButton() {
    if (share)
        share->toFront();
}

bool LeftSlot::isCrossPromoDue() const {
    // The advert would push aside the widget that the challenge to win a character is played with.
    const bool isCharacterChallenge =
        needs.player.getValue(keys::lastTaskCompleted) + 1 == static_cast<int>(properties::charactersChallengeIndex);
    return needs.player.getValue(keys::lastCompletedChallengeIndex) >=
               properties::challengeNumberRequiredForCrossPromo &&
           !crossPromo && !share && !isCharacterChallenge;
}

bool LeftSlot::checkCrossPromo() {
    auto button =
        isCrossPromoDue() ? needs.links.makeCrossPromoButton(scope.guard([this] { dismissCrossPromo(); })) : nullptr;
    if (!button)
        return false;
    crossPromo = center.insert(std::move(button));
    colors.add(*crossPromo);
    // Taps stay off while the advert is on its way in, and its arrival turns them on again.
    needs.toolkit.switchButtons(false);
    crossPromo->moveTo(layout.crossPromo.outPosition);
    slide(*crossPromo, layout.crossPromo.inPosition, {.onComplete = [this] { needs.toolkit.switchButtons(true); }});
    return true;
}

// Handed to the advert as its removal callback. The button is removed only when its slide out is
// complete, so that the player sees it leave.
void LeftSlot::dismissCrossPromo() {
    crossPromo->deactivate();
    slide(*crossPromo, layout.crossPromo.outPosition, {.onComplete = [this] { removeCrossPromoButton(); }});
}

void LeftSlot::removeCrossPromoButton() {
    crossPromo.remove();
}

// The share button stays in its handle after sliding away, until the next rebuildShareButton()
// removes it. MenuScreen removes the advert once the menu is out.
void LeftSlot::slideOut(double delay) {
    if (crossPromo)
        slide(*crossPromo, layout.crossPromo.outPosition, {.delay = delay});
    if (share) {
        share->animIconLoopStop();
        slide(*share, layout.share.outPosition, {.delay = delay});
    }
}

// The slot shows one button at a time, so a new slide simply replaces the last.
void LeftSlot::slide(Button& button, Point goal, Timing timing) {
    constexpr std::string_view tag = "slide";
    scope.cancelTransitions(tag);
    scope.transition(button, {.x = goal.x,
                              .y = goal.y,
                              .time = timing.time,
                              .delay = timing.delay,
                              .ease = Ease::outQuad,
                              .tag = tag,
                              .onComplete = std::move(timing.onComplete)});
}

} // namespace tombrelle
