/*
 * Keeps the number on display in `shown` and the number being counted to in `target`; the two are
 * equal when a count has run out. `setText` settles the count under way, moves the target and
 * starts an animation. Its frames go through `step`, which sends the events, to `show`, which
 * rounds the value and writes the text.
 */
#include "presentation/widgets/accurate_counter.hpp"

#include "presentation/toolkit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tombrelle {

AccurateCounter::AccurateCounter(const Toolkit& toolkit, CounterOptions counterOptions)
    : Actor(toolkit.engine),
      counter(add<Text>(
          toolkit.engine.fonts,
          TextOptions{.font = counterOptions.font.empty() ? std::string(properties::verurFont) : counterOptions.font,
                      .fontSize = counterOptions.fontSize,
                      .width = counterOptions.width,
                      .align = counterOptions.align})),
      toolkit(toolkit), options(std::move(counterOptions)) {
    setColor(options.color);
    if (options.widestDigits > 0) {
        // Narrowed about the side that it is aligned to, which then stays where it is.
        const double share = options.align == Align::left ? 0 : options.align == Align::right ? 1 : 0.5;
        // With a width of 200 and right alignment, the anchor is 1 and x is 100, the right side.
        counter.anchorX = share;
        counter.x = (share - 0.5) * options.width;
        counter.setText(std::string(options.widestDigits, '9'));
        widest = counter.lineWidth();
    }
    show(options.current);
    target = shown;
}

void AccurateCounter::setText(Count count) {
    const Callback overtaken = std::exchange(pendingCallback, {});
    if (target > shown)
        callIfSet(overtaken);

    running.cancel();
    if (count.instant) {
        show(count.value);
        target = shown;
        return;
    }
    // A change adds to the old target, not to the number on display: 5 more while 3 is on its way
    // to 10 makes 15.
    target = count.isTargetValue ? count.value : target + count.value;
    if (target == shown)
        return;

    // The count shows new digits in frames that should not have to rasterise them.
    if (!isPrepared)
        counter.prepare("0123456789.-");
    isPrepared = true;
    pendingCallback = std::exchange(count.onComplete, {});
    const auto apply = [this, start = shown, count](double share) { step(std::lerp(start, target, share), count); };
    const auto finish = [this] {
        // The text may have rounded the target: 12.4 without decimals ends at 12, and later
        // changes build on that 12.
        target = shown;
        callIfSet(std::exchange(pendingCallback, {}));
    };
    running = scope.animate(apply, {.time = count.duration, .onComplete = finish});
}

void AccurateCounter::changeColor() {
    if (options.bgColorBrightness)
        setColor(
            toolkit.colorOf({.brightness = *options.bgColorBrightness, .additionalHue = options.additionalBgColorHue}));
}

void AccurateCounter::step(double value, const Count& count) {
    const double before = shown;
    show(value);
    if (count.noSound)
        return;
    if (options.onUpdateEvent)
        events.dispatch(*options.onUpdateEvent);
    // Several frames may round to the same number, and those make no sound.
    if (count.sound && shown != before)
        events.dispatch(*count.sound);
}

void AccurateCounter::show(double value) {
    // With 1 decimal above 10 and 2 up to it, 12.34 shows as 12.3 and 9.876 as 9.88. Exactly 10
    // takes the second count.
    const int decimals =
        options.decimalCount == 0 || value > 10 ? options.decimalCount : options.decimalCountSingleDigit;
    const double unit = std::pow(10, decimals);
    // Adding a half before `floor` rounds halves upwards, below zero too: -2.5 becomes -2.
    shown = std::floor(value * unit + 0.5) / unit;
    counter.setText(fmt::format("{}{:.{}f}{}", options.prefix, shown, decimals, options.suffix));
    if (widest > 0)
        counter.setScale(std::min(1.0, widest / std::max(counter.lineWidth(), widest)));
}

} // namespace tombrelle
