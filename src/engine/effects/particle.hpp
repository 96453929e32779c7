// One particle, from its birth to its end. Its directions are those of the screen.
#pragma once

#include "engine/color.hpp"
#include "engine/effects/emitter_settings.hpp"

namespace tombrelle {

class Random;

struct Particle {
    Particle(const EmitterSettings& settings, Random& random);

    void advance(const EmitterSettings& settings, double time);

    bool isOver() const { return age >= lifespan; }
    Point offset() const; // from where it was born
    double size() const;
    Color color() const;

    double age = 0;
    double lifespan = 0;
    Point birthplace{}; // of a trail particle

    Point place{};
    Point velocity{};
    Point glide{}; // the whole way of a radial particle

    double rotation = 0;
    double spin = 0;
    double startSize = 0;
    double finishSize = 0;
    Color startColor;
    Color finishColor;
};

} // namespace tombrelle
