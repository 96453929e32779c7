/*
 * Writes a setting by its name, using a table that pairs each name with a pointer to a `double`
 * member. One loop thereby serves all these settings, with no branch for each.
 */
#include "engine/effects/emitter_settings.hpp"

#include <utility>

namespace tombrelle {
namespace {

using Settings = EmitterSettings;

// A new number can be set by name only once it has an entry here. The pointer type admits `double`
// members alone, and a name that is not listed, such as `trail`, is refused by `set`.
constexpr std::pair<std::string_view, double Settings::*> numbers[] = {
    {"burst", &Settings::burst},
    {"rate", &Settings::rate},
    {"duration", &Settings::duration},
    {"lifespan", &Settings::lifespan},
    {"lifespanVariance", &Settings::lifespanVariance},
    {"spawnWidth", &Settings::spawnWidth},
    {"spawnHeight", &Settings::spawnHeight},
    {"direction", &Settings::direction},
    {"directionVariance", &Settings::directionVariance},
    {"angleStart", &Settings::angleStart},
    {"angleEnd", &Settings::angleEnd},
    {"speed", &Settings::speed},
    {"speedVariance", &Settings::speedVariance},
    {"drag", &Settings::drag},
    {"gravityX", &Settings::gravityX},
    {"gravityY", &Settings::gravityY},
    {"minRadius", &Settings::minRadius},
    {"maxRadius", &Settings::maxRadius},
    {"radiusScatter", &Settings::radiusScatter},
    {"startSize", &Settings::startSize},
    {"startSizeVariance", &Settings::startSizeVariance},
    {"finishSize", &Settings::finishSize},
    {"finishSizeVariance", &Settings::finishSizeVariance},
    {"rotation", &Settings::rotation},
    {"rotationVariance", &Settings::rotationVariance},
    {"spin", &Settings::spin},
    {"spinVariance", &Settings::spinVariance},
    {"startColorRed", &Settings::startColorRed},
    {"startColorGreen", &Settings::startColorGreen},
    {"startColorBlue", &Settings::startColorBlue},
    {"startColorAlpha", &Settings::startColorAlpha},
    {"finishColorRed", &Settings::finishColorRed},
    {"finishColorGreen", &Settings::finishColorGreen},
    {"finishColorBlue", &Settings::finishColorBlue},
    {"finishColorAlpha", &Settings::finishColorAlpha},
    {"colorVariance", &Settings::colorVariance},
};

} // namespace

// Compares names exactly, case included: "rate" with 50 writes 50 to `rate` and returns true,
// while "Rate" changes nothing and returns false. The value is stored as it comes, with no check
// of its range.
bool EmitterSettings::set(std::string_view name, double value) {
    for (const auto& [numberName, number] : numbers) {
        if (numberName == name) {
            this->*number = value;
            return true;
        }
    }
    return false;
}

} // namespace tombrelle
