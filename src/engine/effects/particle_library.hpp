// Reads each particle definition once, and keeps the chance that all particles draw from.
#pragma once

#include "engine/effects/emitter_settings.hpp"
#include "engine/random.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace tombrelle {

class PictureLibrary;

class ParticleLibrary {
public:
    ParticleLibrary(PictureLibrary& pictures, std::filesystem::path resourceFolder, Random random)
        : random(random), pictures(pictures), resourceFolder(std::move(resourceFolder)) {}

    // A file of graphics/particleDefinitions/, such as "boostparticle.json". Throws a ResourceError.
    const EmitterSettings& load(std::string_view fileName);

    // Apart from the game's own, so that no effect ever changes how a run goes.
    Random random;

private:
    PictureLibrary& pictures;
    std::filesystem::path resourceFolder;
    std::map<std::string, EmitterSettings, std::less<>> definitions;
};

} // namespace tombrelle
