/*
 * Works out each answer from the arguments alone and keeps no state, so the caller has to remember
 * the earlier score or whether the field was hurrying.
 */
#include "gameplay/board/run_rules.hpp"

#include "core/properties/gameplay.hpp"
#include "core/properties/interface.hpp"
#include "core/util/numbers.hpp"

#include <cmath>

namespace tombrelle {

bool changesMusicStage(int scoreBefore, int scoreAfter) {
    // Open below and closed above: 29 to 31 passes 30, but 30 to 32 no longer does.
    const auto passes = [&](int score) { return scoreBefore < score && score <= scoreAfter; };
    return passes(30) || passes(60);
}

bool needsFastForward(bool duringFF, double innerRingNumber) {
    if (innerRingNumber < properties::fastForwardStopRingNumber)
        return false;
    // Between the stop and the start number the earlier answer holds, so a ring number hovering
    // near one limit does not switch the hurry on and off.
    return duringFF || innerRingNumber > properties::fastForwardStartRingNumber;
}

Bounds captureBand(double heroY, double scoreY, double distance, double screenCenterY) {
    constexpr double height = properties::screenshotHeight;
    constexpr double roomForBoth = 150;
    constexpr double roomAroundHero = 100;

    double top = scoreY - distance / 2 - height / 2;
    if (std::abs(distance) > height - roomForBoth)
        top = heroY > screenCenterY ? heroY + roomAroundHero - height : heroY - roomAroundHero;
    return {0, top, properties::screenshotWidth, top + height};
}

bool reportsHighscore(int runs) {
    return runs % (runs > 100 ? 100 : 10) == 0;
}

std::string scoreBracket(int score) {
    // Integer division drops the rest: 11 gives 15 / 5 * 5 = 15, and 10 gives 14 / 5 * 5 = 10.
    return threeDigits((score + 4) / 5 * 5);
}

} // namespace tombrelle
