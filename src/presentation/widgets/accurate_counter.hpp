// A number on the screen that counts its way to each new value.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/text/text.hpp"

namespace tombrelle {

class Toolkit;

struct CounterOptions {
    double current = 0;
    std::string font; // the game's, when empty
    double fontSize = 32;
    std::string prefix;
    std::string suffix;
    Color color;
    double width = 0;
    Align align = Align::left;
    int widestDigits = 0; // above 0, a figure of more digits is narrowed to the width of this many, towards `align`
    int decimalCount = 0; // above 10; 0 shows whole numbers throughout
    int decimalCountSingleDigit = 0;         // up to 10
    std::optional<Event<>> onUpdateEvent;    // sent in every frame of a count
    std::optional<double> bgColorBrightness; // lets `changeColor` follow the theme
    double additionalBgColorHue = 0;
};

struct Count {
    double value = 0;
    bool isTargetValue = false; // otherwise `value` is a change, on top of what is still to be counted
    double duration = 1;
    std::optional<Event<>> sound; // sent whenever the text changes
    bool noSound = false;
    bool instant = false; // shows `value` itself at once

    // Not called when there is nothing to count. A later count calls it early if this one goes up, or else drops it.
    Callback onComplete;
};

class AccurateCounter : public Actor {
public:
    AccurateCounter(const Toolkit& toolkit, CounterOptions options);

    void setText(Count count);
    void setColor(Color color) { counter.setFillColor(color); }
    void changeColor();

    bool isCounting() const { return running.isRunning(); }

    Text& counter;

private:
    void step(double value, const Count& count);
    void show(double value);

    const Toolkit& toolkit;
    CounterOptions options;
    double shown = 0;
    double target = 0;
    Transition running;
    Callback pendingCallback;
    bool isPrepared = false;
    double widest = 0; // the width of `widestDigits` nines, once measured
};

} // namespace tombrelle
