/*
 * Builds a strip with a check mark and a label above the top edge, slides it down, lets it rest
 * and slides it up again. The slides are chained through their callbacks, and the end of the
 * second or the cancelling of either leads to dismiss().
 */
#include "progression/challenges/views/challenge_strip.hpp"

#include "presentation/toolkit.hpp"
#include "presentation/widgets/strip.hpp"
#include "presentation/widgets/text_fitting.hpp"
#include "progression/challenges/views/challenge_wording.hpp"

namespace tombrelle {
namespace {

constexpr double stripHeight = 0.75 * properties::challengeCompleteWidgetHeight;
constexpr double iconGap = 30;
constexpr double slideTime = 250;
constexpr double restTime = 1000;

} // namespace

ChallengeStrip::ChallengeStrip(Toolkit& toolkit, Callback onGone) : Actor(toolkit.engine), onGone(std::move(onGone)) {
    name = "challengeStrip";
    add<Strip>(toolkit, stripHeight, Strip::Lines::both);
    Image& icon = toolkit.addImage(*this, "icon-check.png", {.color = plateGrey});
    Text& label = toolkit.addText(*this, texts::challengesCompleteWidgetTopLabelIngame, {.color = plateGrey});
    shrinkToFit(label, 0.65 * toolkit.screen.width, 0.75 * stripHeight);
    // Centres icon and label as one. With an icon 40 wide and a label 200 wide, they stand at -115
    // and 35, so together they reach from -135 to 135 with the gap of 30 between them.
    icon.x = -(label.scaledWidth() + iconGap) / 2;
    label.x = (icon.width() + iconGap) / 2;

    moveTo({toolkit.screen.center.x, toolkit.screen.y - height() / 2});
    // `hiddenY` is taken now, while the strip is still above the edge. Read later, it would be the
    // place where the strip rests.
    const auto slideUp = [this, hiddenY = y] {
        scope.transition(*this, {.y = hiddenY,
                                 .time = slideTime,
                                 .delay = restTime,
                                 .ease = Ease::inQuad,
                                 .onComplete = [this] { dismiss(); },
                                 .onCancel = [this] { dismiss(); }});
    };
    // Whatever stops it, it goes, so that it leaves no flag behind.
    scope.transition(
        *this, {.y = y + height(), .time = slideTime, .ease = Ease::outCirc, .onComplete = slideUp, .onCancel = [this] {
                    dismiss();
                }});
}

void ChallengeStrip::dismiss() {
    removeSelf();
    callIfSet(onGone);
}

} // namespace tombrelle
