/*
 * Draws a particle's starting values from an emitter's settings, then moves it step by step. The
 * constructor uses up all the randomness; after that advance() is plain arithmetic on age,
 * velocity and place. offset(), size() and color() work out the present look from age / lifespan,
 * so they hold good until isOver() answers true.
 */
#include "engine/effects/particle.hpp"

#include "engine/loop/ease.hpp"
#include "engine/random.hpp"

#include <cmath>

namespace tombrelle {
namespace {

// With a fraction of 0.75, a middle of 1000 and a variance of 200 give 1100.
double around(double middle, double variance, Random& random) {
    return middle + variance * (2 * random.fraction() - 1);
}

// Leaves the shift's alpha out, so color variance never changes how opaque a particle is.
Color shifted(Color color, Color shift) {
    const auto channel = [](double level) { return std::clamp(level, 0.0, 1.0); };
    return {channel(color.red + shift.red), channel(color.green + shift.green), channel(color.blue + shift.blue),
            channel(color.alpha)};
}

} // namespace

// The order of the draws decides which values a given seed produces, so moving one changes every
// effect after it.
Particle::Particle(const EmitterSettings& settings, Random& random) {
    const auto draw = [&random](double middle, double variance) { return around(middle, variance, random); };

    lifespan = draw(settings.lifespan, settings.lifespanVariance);
    startSize = std::max(0.0, draw(settings.startSize, settings.startSizeVariance));
    finishSize = std::max(0.0, draw(settings.finishSize, settings.finishSizeVariance));

    const double turn = std::lerp(settings.angleStart, settings.angleEnd, random.fraction());
    rotation = turn + draw(settings.rotation, settings.rotationVariance);
    spin = draw(settings.spin, settings.spinVariance);

    place = polar(turn, draw(0, settings.spawnWidth / 2));
    // The spawn area turns with the particle: its height lies at right angles to its width.
    place += polar(turn + 90, draw(0, settings.spawnHeight / 2));
    const Point heading = polar(turn + draw(settings.direction, settings.directionVariance), 1);
    if (settings.radial) {
        // Equal radii mean a glide from the middle out to maxRadius, since their difference would
        // be no way at all.
        const double startRadius = settings.minRadius == settings.maxRadius ? 0 : settings.minRadius;
        place += heading * startRadius;
        // From 20 to 100 with a scatter of 0.5 and a fraction of 0.5, the way is 80 * 0.75 = 60.
        glide = heading * (settings.maxRadius - startRadius) * (1 - settings.radiusScatter * random.fraction());
    } else {
        velocity = heading * draw(settings.speed, settings.speedVariance);
    }

    // Both colors get the same shift, so a particle keeps its tint while it fades.
    const double variance = settings.colorVariance;
    const Color shift{draw(0, variance), draw(0, variance), draw(0, variance)};
    startColor = shifted(
        {settings.startColorRed, settings.startColorGreen, settings.startColorBlue, settings.startColorAlpha}, shift);
    finishColor = shifted(
        {settings.finishColorRed, settings.finishColorGreen, settings.finishColorBlue, settings.finishColorAlpha},
        shift);
}

void Particle::advance(const EmitterSettings& settings, double time) {
    const double seconds = time / 1000;
    age += time;
    velocity += Point{settings.gravityX, settings.gravityY} * seconds;
    // Dividing, unlike subtracting a share, cannot turn the velocity round in a long step when
    // drag is positive.
    velocity /= 1 + settings.drag * seconds;
    place += velocity * seconds;
    rotation += spin * seconds;
}

Point Particle::offset() const {
    return place + glide * eased(Ease::outCubic, age / lifespan);
}

double Particle::size() const {
    return std::lerp(startSize, finishSize, age / lifespan);
}

Color Particle::color() const {
    return mix(startColor, finishColor, age / lifespan);
}

} // namespace tombrelle
