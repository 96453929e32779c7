#include "app/app.hpp"

#include "app/modules.hpp"
#include "app/start_up.hpp"

namespace tombrelle {

App::App(Engine& engine, const Platform& platform, BuildSettings settings)
    : all(std::make_unique<Modules>(engine, platform, std::move(settings))) {
    startUp(*all);
}

App::~App() = default;

Player& App::player() {
    return all->core.player;
}

std::string App::profileAsJson() const {
    return all->core.options.toJsonText();
}

void presetProfile(const Platform& platform, std::string_view json, const BuildSettings& settings) {
    EventLoop loop;
    Options options(loop, platform.clock, {platform.folders.documents, settings.SAVE_SIGNING_TEXT},
                    platform.device.isSimulator);
    options.readJsonText(json);
    if (!options.store())
        throw ResourceError(platform.folders.documents, "the profile cannot be saved there");
}

} // namespace tombrelle
