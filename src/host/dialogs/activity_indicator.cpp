/*
 * Builds a shade over the whole screen, a plate and a wheel of dots, then fades them in together.
 * The wheel turns in jumps on a timer of the actor's scope.
 */
#include "host/dialogs/activity_indicator.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "host/dialogs/dialog_style.hpp"

namespace tombrelle {

namespace {

constexpr Size plateSize{160, 160};
constexpr int dotCount = 10;
constexpr double dotRadius = 7;
constexpr double wheelRadius = 40;
constexpr double dotAngle = 360.0 / dotCount;
constexpr double tickTime = 5 * frameTime;

} // namespace

ActivityIndicator::ActivityIndicator(Engine& engine) : Actor(engine) {
    moveTo(engine.screen.center);
    add<Rectangle>(engine.screen.size(), dialogStyle::shade);
    add<Polygon>(roundedRectangle(plateSize, dialogStyle::cornerRadius), dialogStyle::card);

    auto& wheel = add<Group>();
    for (int dot = 1; dot <= dotCount; ++dot) {
        // The share of the title colour runs from 0.1 at the first dot to 1 at the last, which
        // makes the turning visible.
        const Color color = mix(dialogStyle::card, dialogStyle::title, static_cast<double>(dot) / dotCount);
        wheel.add<Circle>(dotRadius, color).moveTo(polar(dot * dotAngle, wheelRadius));
    }
    // Each jump is one dot's spacing, 36 degrees, so the dots land on their neighbours' places and
    // only the shading seems to travel.
    scope.every(tickTime, [&wheel] { wheel.rotation = withinOneTurn(wheel.rotation + dotAngle); });

    alpha = 0;
    scope.transition(*this, {.alpha = 1, .time = dialogStyle::fadeTime});
}

} // namespace tombrelle
