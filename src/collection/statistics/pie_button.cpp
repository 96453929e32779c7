/*
 * Draws a ring around a counting figure and fills it quadrant by quadrant. The constructor rounds
 * the percentage, has planSweep cut it up, and starts the counter and the sweep with the same
 * overall time, so that they run side by side. Each quadrant starts the next one when it
 * completes, and the step after the last takes the covering slice away.
 */
#include "collection/statistics/pie_button.hpp"

#include "core/properties/statistics.hpp"
#include "core/util/numbers.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/accurate_counter.hpp"

namespace tombrelle {
namespace {

constexpr int radius = 80;
constexpr Size holeSize{100, 100};

// "100%" at full size would touch the ring.
constexpr double threeDigitScale = 0.84;
constexpr double fillTime = properties::statsScreenPieChartCountUpTime;

// The last slice covers the others until the sweep has ended.
PieDescription describePie(double percent, bool disabled) {
    return {.values = {{.percentage = percent, .fillObject = true},
                       {.percentage = disabled ? 0 : 100 - percent},
                       {.percentage = 100, .removeObject = true}},
            .radius = radius,
            .noStroke = disabled};
}

} // namespace

// The percentage, the quadrants and the chart build on one another, so their order in the class
// matters. A disabled button counts as 0 percent, which leaves its plan empty.
PieButton::PieButton(Toolkit& toolkit, RecolorList& colors, const PieButtonOptions& options)
    : Button(toolkit, {.name = options.name, .callback = options.callback, .pie = !options.disabled}),
      percent(options.disabled ? 0 : rounded(options.percentage)), quadrants(planSweep(percent, fillTime)),
      chart(createPieChart(toolkit, image, describePie(percent, options.disabled))) {
    for (const Handle<PieSlice>& slice : chart.slices)
        colors.add(*slice, shades::menuDark);
    for (const Handle<PieSlice>& slice : chart.fillObjects)
        colors.add(*slice, shades::menu);

    toolkit.addImage(image, "circle-1.png", {.color = properties::defaultDarkColor}).setSize(holeSize);
    auto& counter = image.add<AccurateCounter>(toolkit, CounterOptions{.fontSize = 42, .suffix = "%"});
    colors.add(counter, shades::menu);

    if (options.disabled)
        chart.alpha = counter.alpha = disabledAlpha;
    if (percent >= 100)
        counter.setScale(threeDigitScale);
    counter.setText({.value = static_cast<double>(percent), .isTargetValue = true, .duration = fillTime});
    animateFillUp();
}

void PieButton::animateFillUp() {
    // With nothing to sweep, the covering slice stays on for good and the ring looks empty.
    if (quadrants.empty())
        return;
    PieSlice& fill = *chart.fillObjects.front();
    // The slice was created at its final size, so it is set back to zero, and brought forward
    // because the cover would hide it.
    fill.setPercentage(0);
    fill.toFront();
    sweepQuadrant(0);
}

void PieButton::sweepQuadrant(int index) {
    // With the cover gone, the slice for the remainder shows beside the filled part.
    if (index == std::ssize(quadrants)) {
        chart.removeObjects.front().remove();
        return;
    }
    const auto grow = [this, index](double share) {
        constexpr double quarter = 25;
        // At 60 percent the third quadrant has index 2 and share 0.4, so halfway through it the
        // ring stands at 25 * (2 + 0.5 * 0.4) = 55, and at its end at 60.
        chart.fillObjects.front()->setPercentage(quarter * (index + share * quadrants[index].share));
    };
    // Replaced for each quadrant, so that cancelAnimation reaches the one that is running.
    sweep =
        scope.animate(grow, {.time = quadrants[index].time, .onComplete = [this, index] { sweepQuadrant(index + 1); }});
}

} // namespace tombrelle
