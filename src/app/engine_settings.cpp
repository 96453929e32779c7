/*
 * Describes the engine to build: the content size is the same for every device, while pixel size
 * and resource folder come from the device and the seed from the caller.
 */
#include "app/engine_settings.hpp"

#include "core/properties/interface.hpp"

namespace tombrelle {

EngineSettings engineSettingsFor(const Device& device, const Folders& folders, std::uint64_t seed) {
    return {.content = {.size = {640, 960}, .variants = {{"-hdpi", 0.7, 0.75}, {"", 0.95, 1}, {"-hd", 1.4, 2}}},
            .pixelWidth = device.pixelWidth,
            .pixelHeight = device.pixelHeight,
            .resourceFolder = folders.resources,
            .defaultFont = properties::verurFont,
            .seed = seed};
}

} // namespace tombrelle
