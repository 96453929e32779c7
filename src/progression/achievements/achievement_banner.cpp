/*
 * Shows an achievement on a band that drops in from above the screen, waits and goes back up. The
 * constructor lays out the band and starts the drop, whose end sends a sound event, calls
 * `onArrived` and starts `rise`. Whether a move is cancelled or the rise completes, the way out
 * leads through `dismiss`, which removes the banner and calls `onGone`.
 */
#include "progression/achievements/achievement_banner.hpp"

#include "core/events/sound_events.hpp"
#include "core/properties/rewards.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/strip.hpp"
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {
namespace {

constexpr double bannerHeight = properties::challengeCompleteWidgetHeight;
constexpr double iconMargin = 50;
constexpr double wordingX = 50;
constexpr double titleSize = 65;
constexpr double titleOverlap = 7;
constexpr double shownOverlap = 2; // with the screen's edge
constexpr double hiddenGap = 12;
constexpr Color ink = Color::black();

} // namespace

AchievementBanner::AchievementBanner(Toolkit& toolkit, std::string title, Callback onArrived, Callback onGone)
    : Actor(toolkit.engine), onGone(std::move(onGone)) {
    const Screen& screen = toolkit.screen;
    name = "achievementBanner";
    setStaysInFront(true); // also over the counter that the menu brings in, and over screens that open meanwhile
    auto& strip = add<Strip>(toolkit, bannerHeight, Strip::Lines::bottom);
    scope.listen(enterFrame, [&strip] { strip.changeColor(); });
    toolkit.addImage(*this, "icon-achievements.png", {.x = iconMargin - screen.width / 2, .color = ink, .anchorX = 0});
    addWording(toolkit, std::move(title));

    // The banner starts just out of sight, with its lower edge on the screen's upper edge.
    moveTo({screen.center.x, screen.y - strip.height() / 2});
    // `hiddenY` is worked out now, while `y` is still the start position; on arrival it would come
    // out too far down. `onArrived` is called unchecked and must be set, while `onGone` may be
    // empty.
    const auto arrive = [this, onArrived = std::move(onArrived), hiddenY = y - hiddenGap] {
        events.dispatch(eventTypeSoundComplete3);
        onArrived();
        rise(hiddenY);
    };
    scope.transition(*this, {.y = y + strip.height() - shownOverlap,
                             .time = properties::challengeCompletePopupMoveInTransTime,
                             .ease = Ease::outCirc,
                             .onComplete = arrive,
                             .onCancel = [this] { dismiss(); }});
}

void AchievementBanner::addWording(const Toolkit& toolkit, std::string title) {
    const Text& heading = toolkit.addText(*this, texts::achievementCompletedWidgetTitle,
                                          {.x = wordingX, .y = -0.2 * bannerHeight, .color = ink});
    // The heading has to be placed first, because the title hangs from its lower bound.
    const double top = heading.boundsInParent().yMax - titleOverlap;
    Text& label = toolkit.addText(*this, std::move(title),
                                  {.x = wordingX, .y = top, .fontSize = titleSize, .color = ink, .anchorY = 0});
    // The room ends at the band's lower edge, `bannerHeight / 2`: for a height of 100 and a top of
    // 10 the limit is the smaller of 75 and 38.
    shrinkToFit(label, 0.65 * toolkit.screen.width,
                std::min(0.75 * bannerHeight, bannerHeight / 2 - top - shownOverlap));
}

void AchievementBanner::rise(double hiddenY) {
    // The delay is the time for which the banner stays in view.
    scope.transition(*this, {.y = hiddenY,
                             .time = properties::challengeCompletePopupMoveOutTransTime,
                             .delay = properties::challengePopupMoveOutDelayTime,
                             .ease = Ease::inQuad,
                             .onComplete = [this] { dismiss(); },
                             .onCancel = [this] { dismiss(); }});
}

void AchievementBanner::dismiss() {
    // By the time `onGone` runs, the banner has already been told to leave the display.
    removeSelf();
    callIfSet(onGone);
}

} // namespace tombrelle
