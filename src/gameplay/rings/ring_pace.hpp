// How fast the rings turn and sink.
#pragma once

namespace tombrelle {

// A ring turns in sweeps of this many degrees.
inline constexpr double ringSweep = 3600;

enum class TurnMode { normal, menu, slowMotion };

// The time of one sweep for a ring whose speed differs from the field's by `speedOffset`.
double getRotationTime(int landings, int speedOffset, TurnMode mode = TurnMode::normal);

enum class SinkMode { normal, menu, fastForward, gameOver, gameOverCloser };

// The share of its radius that the inner ring has left after the shrink time.
double getShrinkMultiplier(int landings);
double getShrinkTime(SinkMode mode, double innerRingNumber);

// What the inner ring's signed radius gains in each frame, from `y` on.
double shrinkStep(double y, int landings, SinkMode mode);

} // namespace tombrelle
