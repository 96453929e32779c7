/*
 * Hands the challenges the parts of the core that they work on.
 */
#include "app/challenge_modules.hpp"

#include "app/core_modules.hpp"

namespace tombrelle {

// The callback looks up startCrossPromo when it fires, so the services may set it after
// construction. It captures this, so the struct must stay where it was built.
ChallengeModules::ChallengeModules(CoreModules& core, Toolkit& toolkit)
    : challenges(toolkit,
                 {.loop = core.engine,
                  .player = core.player,
                  .language = core.language,
                  .flags = core.challengeFlags,
                  .run = core.runFlags,
                  .services = core.serviceFlags,
                  .initCpsAfterChallengeCompled = [this] { callIfSet(startCrossPromo); }},
                 core.menuFlags, core.platform.dialogs) {}

} // namespace tombrelle
