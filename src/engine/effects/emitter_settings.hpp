// How an emitter's particles are born, fly and fade. assets/README.md explains each field.
#pragma once

#include "engine/render/picture.hpp"

#include <string_view>

namespace tombrelle {

struct EmitterSettings {
    // Sets a number by its name in the definition format. Answers whether there is one of that name.
    bool set(std::string_view name, double value);

    Picture texture;
    bool additive = false;
    bool trail = false;
    bool radial = false;

    double burst = 0;
    double rate = 0;
    double duration = -1;
    double lifespan = 1000, lifespanVariance = 0;

    double spawnWidth = 0, spawnHeight = 0;
    double direction = 0, directionVariance = 0;
    double angleStart = 0, angleEnd = 0;
    double speed = 0, speedVariance = 0;
    double drag = 0;
    double gravityX = 0, gravityY = 0;
    double minRadius = 0, maxRadius = 0, radiusScatter = 0;

    double startSize = 16, startSizeVariance = 0;
    double finishSize = 16, finishSizeVariance = 0;
    double rotation = 0, rotationVariance = 0;
    double spin = 0, spinVariance = 0;

    double startColorRed = 1, startColorGreen = 1, startColorBlue = 1, startColorAlpha = 1;
    double finishColorRed = 1, finishColorGreen = 1, finishColorBlue = 1, finishColorAlpha = 0;
    double colorVariance = 0;
};

} // namespace tombrelle
