// The progress bar of a challenge, with its count written across it.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"
#include "engine/text/text.hpp"

namespace tombrelle {

class Toolkit;
struct ChallengeProgress;

struct GaugeReading {
    // Runs when the challenge asks for several. Absent for one without numbers.
    static std::optional<GaugeReading> of(const std::optional<ChallengeProgress>& record);

    double share() const { return std::clamp(static_cast<double>(count) / total, 0.0, 1.0); }

    int count = 0;
    int total = 1;
};

struct GaugeMove {
    bool playSound = false;
    bool instant = false;
    Callback onEmptied;
};

class ChallengeGauge : public Actor {
public:
    // Starts empty and blank.
    explicit ChallengeGauge(Toolkit& toolkit);

    void show(GaugeReading reading);
    void move(GaugeReading from, GaugeReading to, const GaugeMove& manner);
    void changeColor();

    // Drops the change of count and its sound, if they are still to come.
    void stopTimers() { countChange.cancel(); }

private:
    void addOutline();
    void write(GaugeReading reading);
    void fillTo(double share);

    Toolkit& toolkit;
    double length;
    Group& fill;
    Image& fillMiddle;
    Image& fillEnd;

    // The count is dark where the bar is empty and bright where it is filled, so the fill's end can cross it.
    Text& countText;
    Group& filledPart;
    Text& countOnFill;
    Timer countChange;
};

} // namespace tombrelle
