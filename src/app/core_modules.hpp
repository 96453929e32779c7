// What every other module stands on: the engine and the platform, the definitions, the profile and the shared state.
#pragma once

#include "app/log_switch.hpp"
#include "core/build_settings.hpp"
#include "core/language/language.hpp"
#include "core/profile/player.hpp"
#include "core/social_pages.hpp"
#include "core/state/banner_room.hpp"
#include "core/state/flags.hpp"
#include "core/state/input_lock.hpp"
#include "core/state/theme.hpp"
#include "engine/engine.hpp"
#include "platform/platform.hpp"

namespace tombrelle {

struct CoreModules {
    CoreModules(Engine& engine, const Platform& platform, BuildSettings settings);

    Engine& engine;
    const Platform platform;
    const BuildSettings settings;
    LogSwitch logSwitch;

    // The resources come before the profile, so that a broken installation leaves the saves untouched.
    const Language language;
    const Characters characters;
    const Powerups powerups;
    Options options;
    Player player;
    const SocialPages socialPages;

    Theme theme;
    BannerRoom bannerRoom;
    InputLock inputLock;
    CharacterSelection selection;
    RunFlags runFlags;
    MenuFlags menuFlags;
    ChallengeFlags challengeFlags;
    ServiceFlags serviceFlags;
    AudioFlags audioFlags;
};

} // namespace tombrelle
