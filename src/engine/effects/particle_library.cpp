/*
 * Turns a definition file into EmitterSettings and keeps the result under its file name, so later
 * calls skip the reading.
 */
#include "engine/effects/particle_library.hpp"

#include "engine/json_file.hpp"
#include "engine/json_number.hpp"
#include "engine/render/picture_library.hpp"

namespace tombrelle {
namespace {

EmitterSettings settingsFrom(const nlohmann::json& json, PictureLibrary& pictures) {
    EmitterSettings settings{
        .texture = pictures.load("graphics/particles/" + json.at("texture").get<std::string>()),
        .additive = json.value("additive", false),
        .trail = json.value("trail", false),
        .radial = json.value("radial", false),
    };
    for (const auto& entry : json.items()) {
        const std::string& name = entry.key();
        // These four are not numbers and were read above. Any other name has to be one that set()
        // knows, so a misspelt field fails instead of being ignored.
        const bool isRead = name == "texture" || name == "additive" || name == "trail" || name == "radial";
        if (!isRead && !settings.set(name, numberAt<double>(json, name)))
            throw std::invalid_argument("unknown field " + name);
    }
    return settings;
}

} // namespace

// The reference stays good as more definitions load, because std::map never moves its entries.
// When reading throws, nothing is stored and the next call tries again.
const EmitterSettings& ParticleLibrary::load(std::string_view fileName) {
    if (const auto known = definitions.find(fileName); known != definitions.end())
        return known->second;
    EmitterSettings settings =
        readJsonFile(resourceFolder / "graphics/particleDefinitions" / fileName,
                     [this](const nlohmann::json& json) { return settingsFrom(json, pictures); });
    return definitions.emplace(fileName, std::move(settings)).first->second;
}

} // namespace tombrelle
