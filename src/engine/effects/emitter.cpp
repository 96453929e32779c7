/*
 * Gives birth to particles, ages them and draws them. `start` resets the counters and listens for
 * frames, and each `step` then advances the living, adds the newborn and drops those that are
 * over. Listening goes on after `stop` until the last particle is gone. Birthplaces are kept in
 * trail coordinates, and `paint` maps them back.
 */
#include "engine/effects/emitter.hpp"

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

#include <cmath>

namespace tombrelle {
namespace {

// Estimates the room to reserve: a burst of 10 and a rate of 50 a second over a longest life of
// 1000 ms give 61. The extra frame is there because `step` adds newborns before it erases the
// particles that are over.
std::size_t mostParticlesAtOnce(const EmitterSettings& settings) {
    const double longestLife = settings.lifespan + settings.lifespanVariance + frameTime;
    return static_cast<std::size_t>(std::max(0.0, settings.burst + settings.rate * longestLife / 1000)) + 1;
}

// Holds a rotation and a position, column by column, but no scale.
Transform placed(Point center, double rotation) {
    const Point across = polar(rotation, 1);
    return {across.x, across.y, 0, -across.y, across.x, 0, center.x, center.y, 1};
}

} // namespace

Emitter::Emitter(Engine& engine, std::string_view fileName)
    : definition(engine.particles.load(fileName)), random(engine.particles.random), scope(engine) {
    settings = definition;
}

void Emitter::start() {
    emitting = true;
    // A time of 0 is what makes the next `emit` release the burst. Particles still in flight stay.
    emittingTime = 0;
    birthsDue = 0;
    particles.reserve(mostParticlesAtOnce(settings));
    scope.listen(enterFrame, [this] { step(); });
}

void Emitter::stop() {
    emitting = false;
}

void Emitter::scaleSizes(double factor) {
    // Starts from the definition and not from `settings`, so repeated calls do not multiply up.
    settings.startSize = definition.startSize * factor;
    settings.startSizeVariance = definition.startSizeVariance * factor;
    settings.finishSize = definition.finishSize * factor;
    settings.finishSizeVariance = definition.finishSizeVariance * factor;
}

void Emitter::setStartColor(Color color) {
    settings.startColorRed = color.red;
    settings.startColorGreen = color.green;
    settings.startColorBlue = color.blue;
}

void Emitter::setFillColor(Color color) {
    setStartColor(color);
    settings.finishColorRed = color.red;
    settings.finishColorGreen = color.green;
    settings.finishColorBlue = color.blue;
}

void Emitter::step() {
    // The living advance before any births, because newborns are advanced by their own age in
    // `addParticle`.
    for (Particle& particle : particles)
        particle.advance(settings, frameTime);
    if (emitting)
        emit();
    std::erase_if(particles, [](const Particle& particle) { return particle.isOver(); });

    if (!hasEnded())
        return;
    scope.clear();
    if (removesItselfWhenEnded)
        removeSelf();
}

void Emitter::emit() {
    const Point place = settings.trail ? placeInTrailSpace() : Point{};
    if (emittingTime == 0) {
        lastPlace = place;
        for (int born = 0; born < settings.burst; ++born)
            addParticle(place, 0);
    }

    const bool isEndless = settings.duration < 0;
    // The last step counts only what is left of the duration, so the number of births does not
    // depend on where the frames fall.
    const double time = isEndless ? frameTime : std::min(frameTime, settings.duration - emittingTime);
    const double births = settings.rate * time / 1000;
    birthsDue += births;
    // Each is born at its own moment within the step, so that a fast trail is a line and not a string of clumps.
    while (births > 0 && birthsDue >= 1) {
        // With 0.5 carried over and 3 births in this step, the shares are 2.5/3, 1.5/3 and 0.5/3
        // of the step ago. That keeps the oldest first, and the remaining 0.5 waits for the next
        // step.
        birthsDue -= 1;
        const double shareAgo = std::min(1.0, birthsDue / births);
        addParticle(place + (lastPlace - place) * shareAgo, time * shareAgo);
    }

    lastPlace = place;
    emittingTime += frameTime;
    // An endless emitter with a burst but no rate is done after its first step. Other endless ones
    // go on until `stop`.
    emitting = isEndless ? settings.rate > 0 || settings.burst == 0 : !hasCome(settings.duration, emittingTime);
}

void Emitter::addParticle(Point birthplace, double age) {
    Particle& particle = particles.emplace_back(settings, random);
    particle.birthplace = birthplace;
    particle.advance(settings, age);
}

Point Emitter::placeInTrailSpace() const {
    return trailSpace ? trailSpace->contentToLocal(localToContent()) : localToContent();
}

void Emitter::paint(Painter& painter, const Transform& transform, double opacity) const {
    if (particles.empty())
        return;
    const Transform trailToContent = trailSpace ? trailSpace->contentTransform() : Transform(1);
    const Point origin = transformed(transform, Point{});
    const double scale = scaleOf(transform);
    const double heightPerWidth = settings.texture.size.height / settings.texture.size.width;
    const BlendMode blend = settings.additive ? BlendMode::add : BlendMode::normal;

    for (const Particle& particle : particles) {
        // Without a trail, particles are drawn around the emitter's present origin and so move
        // along with it.
        const Point source = settings.trail ? transformed(trailToContent, particle.birthplace) : origin;
        const double size = particle.size();
        const Color color = particle.color();
        painter.picture(settings.texture, placed(source + particle.offset() * scale, particle.rotation),
                        Bounds::around({}, {size, size * heightPerWidth}), color.withAlpha(color.alpha * opacity),
                        blend);
    }
}

} // namespace tombrelle
