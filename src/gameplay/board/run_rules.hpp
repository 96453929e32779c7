// The small decisions of a run, apart from everything that shows them.
#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace tombrelle {

// Whether a landing reached or passed 30 or 60 points.
bool changesMusicStage(int scoreBefore, int scoreAfter);

// Whether the field hurries to catch up with the hero, given whether it did so far.
bool needsFastForward(bool duringFF, double innerRingNumber);

// The band of the screen that shows the hero, and the score too when both fit. `distance` is how far the hero is
// above the core.
Bounds captureBand(double heroY, double scoreY, double distance, double screenCenterY);

// Every tenth run reports the best score, and from 100 runs on every hundredth.
bool reportsHighscore(int runs);

// The score rounded up to a multiple of 5.
std::string scoreBracket(int score);

} // namespace tombrelle
