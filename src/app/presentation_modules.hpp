// The toolkit that views are built with, and the parts of the presentation of which there is one for the whole game.
#pragma once

#include "presentation/alerts.hpp"
#include "presentation/screenshot_capturer.hpp"
#include "presentation/sound/audio_system.hpp"
#include "presentation/stars/status_bar.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/tweens/dotted_rings_tweens.hpp"

namespace tombrelle {

struct CoreModules;

struct PresentationModules {
    explicit PresentationModules(CoreModules& core);

    // When the splash ends, once it is known whether another app plays audio.
    void start();

    void loadMusicIfWanted();
    void rememberScreenshot();

    CoreModules& core;
    Toolkit toolkit;
    const Alerts alerts;
    ScreenshotCapturer screenshotCapturer;
    DottedRingsTweens dottedRingsTweens;

    // The shop stands on a higher layer, whose modules fill this in.
    OpenStarsShop openStarsShop;

    std::optional<StatusBar> statusBar;
    std::optional<AudioSystem> audioSystem;
};

} // namespace tombrelle
