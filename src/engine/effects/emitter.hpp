// Throws out particles as a definition file says. It takes no room in a layout and no touches.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/effects/particle.hpp"
#include "engine/loop/scope.hpp"

namespace tombrelle {

class Engine;

class Emitter : public DisplayObject {
public:
    // Built stopped, from a file of graphics/particleDefinitions/. Throws a ResourceError.
    Emitter(Engine& engine, std::string_view fileName);

    // This emitter's own copy of the definition, to be changed at any time.
    EmitterSettings settings;

    // Trail particles stay put in this object's coordinates, or on the screen when there is none.
    Handle<DisplayObject> trailSpace;

    bool removesItselfWhenEnded = false;

    // The first particles are born in the next step.
    void start();

    // No more are born. Those in flight live out their time.
    void stop();

    bool hasEnded() const { return !emitting && particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    // The sizes and their variances become the definition's times this.
    void scaleSizes(double factor);
    void setAngle(double angle) { settings.angleStart = settings.angleEnd = angle; }
    void setRadius(double radius) { settings.minRadius = settings.maxRadius = radius; }

    // Both leave the opacities alone. The fill colour is the start and the finish colour at once.
    void setStartColor(Color color);
    void setFillColor(Color color) override;

    Bounds localBounds() const override { return Bounds::nothing(); }

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    void finalize() override { scope.close(); }

private:
    Bounds boundsUnder(const Transform&) const override { return Bounds::nothing(); }

    void step();
    void emit();
    void addParticle(Point birthplace, double age);
    Point placeInTrailSpace() const;

    const EmitterSettings& definition;
    Random& random;
    Scope scope;
    std::vector<Particle> particles; // oldest first

    bool emitting = false;
    double emittingTime = 0;
    double birthsDue = 0;
    Point lastPlace{};
};

} // namespace tombrelle
