/*
 * Shows the total completion on a disc and celebrates when an update event finds that it has
 * grown. A celebration is a chain in which each step starts the next from its completion callback:
 * swell, count up under a rising gain text, shrink back. The animating flag keeps two chains from
 * overlapping, and animateAgain notes that an update came in meanwhile. If a scaling step is
 * cancelled, stopAnimation jumps to the end state.
 */
#include "collection/statistics/statistic_button_widget.hpp"

#include "collection/statistics/completion_rules.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/statistics.hpp"
#include "presentation/motion/moves.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

#include <utility>

namespace tombrelle {
namespace {

constexpr double discScale = 0.46;
constexpr double swollenScale = 1.5;
constexpr double iconY = -24;
constexpr double figureY = 18;
constexpr double gainRise = 20;

} // namespace

// The figure starts from the last total, so that member has to be declared before it. Progress
// made before the button exists is shown without a celebration.
StatisticButtonWidget::StatisticButtonWidget(Toolkit& toolkit, Player& player, Callback callback)
    : DiscButton(toolkit, discScale, {.name = "statisticsButton", .callback = std::move(callback)}), player(player),
      lastTotalStatsCompletedPercentage(roundedPercentage(player.getStatsTotalCompleted())),
      figure(image.add<AccurateCounter>(toolkit, CounterOptions{.current = lastTotalStatsCompletedPercentage,
                                                                .fontSize = 34,
                                                                .suffix = "%",
                                                                .color = properties::defaultDarkColor,
                                                                .decimalCount = 1,
                                                                .decimalCountSingleDigit = 2})) {
    figure.y = figureY;
    toolkit.addImage(image, "icon-stats.png", {.y = iconY, .color = properties::defaultDarkColor});
    setScale(properties::statisticButtonInitScale);
    scope.listen(eventTypeUpdateStatisticButton, [this] { updateAndAnimate(); });
}

void StatisticButtonWidget::changeColor() {
    DiscButton::changeColor();
    // The gain text exists only while a gain is being counted, but a colour change can come at
    // that very moment.
    if (gainText)
        gainText->setFillColor(toolkit.theme.goodNewsBgColor());
}

void StatisticButtonWidget::updateAndAnimate() {
    // However many updates arrive during a run, one more check is enough, because it reads the
    // total afresh.
    if (animating) {
        animateAgain = true;
        return;
    }
    const double total = roundedPercentage(player.getStatsTotalCompleted());
    // The new total is stored before anything moves, since countGain and stopAnimation both take
    // their final value from it.
    const double gain = total - std::exchange(lastTotalStatsCompletedPercentage, total);
    if (gain > 0) {
        // Subtracting two rounded totals brings back floating-point noise: 10.3 - 10.1 is slightly
        // more than 0.2, and rounding again makes it 0.2.
        animate(roundedPercentage(gain));
        player.updateProgressLeaderboard();
    } else if (gain < 0) {
        // A drop is written at once, without a celebration or a leaderboard update. An unchanged
        // total does nothing.
        figure.setText({.value = total, .instant = true});
    }
}

void StatisticButtonWidget::animate(double gain) {
    animating = true;
    scaleTo(swollenScale, [this, gain] { countGain(gain); });
}

void StatisticButtonWidget::countGain(double gain) {
    figure.setText({.value = lastTotalStatsCompletedPercentage,
                    .isTargetValue = true,
                    .duration = properties::statsScreenPieChartCountUpTime,
                    .sound = eventTypeSoundTick});

    // The general format leaves out trailing zeros, so a gain of a half reads "+0.5%" and not
    // "+0.50%".
    gainText =
        toolkit.addText(*this, fmt::format("+{:.14g}%", gain),
                        {.fontSize = properties::statsButtonLabelsFontSize, .color = toolkit.theme.goodNewsBgColor()});
    constexpr double time = properties::statsButtonAddedValueMoveTransTime;
    moveTogether(animation,
                 {{gainText, {.y = -gainRise, .relative = true, .time = time, .ease = Ease::outExpo}},
                  {gainText, {.alpha = 0, .time = time, .ease = Ease::inCirc}}},
                 [this] { settle(); });
}

void StatisticButtonWidget::settle() {
    gainText.remove();
    scaleTo(properties::statisticButtonInitScale, [this] {
        // Has to be cleared before the check below, which would otherwise take the button for busy
        // and only set animateAgain again.
        animating = false;
        if (std::exchange(animateAgain, false))
            updateAndAnimate();
    });
}

void StatisticButtonWidget::stopAnimation() {
    // The animations have a scope of their own, so clearing it leaves the listener for updates in
    // place.
    animation.clear();
    gainText.remove();
    setScale(properties::statisticButtonInitScale);
    // If animating stayed set, each later update would only be noted. Dropping a noted one loses
    // nothing, as the next event compares with the last stored total.
    animating = animateAgain = false;
    figure.setText({.value = lastTotalStatsCompletedPercentage, .instant = true});
}

// The menu cancels the button's transitions when it slides out.
void StatisticButtonWidget::scaleTo(double scale, Callback onComplete) {
    animation.transition(*this, {.scale = scale,
                                 .time = properties::statsButtonScaleTransTime,
                                 .ease = Ease::outBack,
                                 .onComplete = std::move(onComplete),
                                 .onCancel = [this] { stopAnimation(); }});
}

} // namespace tombrelle
