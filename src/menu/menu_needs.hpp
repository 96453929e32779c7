// What the menu and its parts work with.
#pragma once

#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "engine/engine.hpp"
#include "menu/menu_links.hpp"
#include "platform/device.hpp"
#include "presentation/alerts.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

class ScreenshotCapturer;
class System;
class WallClock;
struct BuildSettings;
struct SocialPages;

// Apart from the links it holds only references, so a copy such as MenuScreen's works on the same
// player and flags, and everything referred to must outlive it.
struct MenuNeeds {
    Alerts alerts() const { return {dialogs, toolkit.language}; }

    Toolkit& toolkit;
    Theme& theme;
    Player& player;
    CharacterSelection& selection;
    ScreenshotCapturer& capturer;

    MenuFlags& menuFlags;
    RunFlags& runFlags;
    ChallengeFlags& challengeFlags;
    ServiceFlags& serviceFlags;

    const BuildSettings& settings;
    const Device& device;
    const WallClock& clock;
    System& system;
    Dialogs& dialogs;
    const SocialPages& socialPages;

    // Held by value: each copy has its own function objects, so replacing one here leaves the
    // other copies unchanged.
    MenuLinks links;
};

} // namespace tombrelle
