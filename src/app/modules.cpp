/*
 * Builds the layers from the core upwards, handing each the lower ones it needs. The opener of the
 * stars shop points the other way, from presentation up to the whole, so it is set in the
 * constructor's body, when the members exist.
 */
#include "app/modules.hpp"

#include "app/shop_screens.hpp"
#include "gameplay/board/main_board.hpp"

namespace tombrelle {

Modules::Modules(Engine& engine, const Platform& platform, BuildSettings settings)
    : core(engine, platform, std::move(settings)), debugInfo(engine, platform.system, core.settings),
      backKey(engine, core.inputLock, platform.device), presentation(core), services(core, presentation),
      ladder(core, presentation.toolkit), achievements({presentation.toolkit, core.player, core.platform.device,
                                                        core.settings, core.runFlags, core.challengeFlags}),
      scope(engine) {
    presentation.openStarsShop = [this](PopupOptions options) { addStarsShop(*this, {std::move(options)}).show(); };
}

Modules::~Modules() {
    // This runs in the destructor's body because the members are destroyed after it. The stage
    // belongs to the engine and would otherwise keep its views beyond them.
    core.engine.stage.removeChildren();
    core.engine.stage.freeRemoved();
}

} // namespace tombrelle
