/*
 * Hears the system's events and passes them on to audio, presentation, services and player.
 * Suspending and exiting both end by storing the profile.
 */
#include "app/life_cycle.hpp"

#include "app/modules.hpp"
#include "core/events/board_events.hpp"

namespace tombrelle {

LifeCycle::LifeCycle(Modules& modules) : modules(modules), scope(modules.core.engine) {
    scope.listen(systemEvent, [this](const SystemEvent& event) {
        switch (event.type) {
        case SystemEventType::applicationSuspend: suspend(); break;
        case SystemEventType::applicationResume: resume(); break;
        case SystemEventType::applicationExit: exit(); break;
        }
        // Types that the switch does not name are answered with true as well.
        return true;
    });
}

void LifeCycle::suspend() {
    CoreModules& core = modules.core;
    core.engine.audio.pause();
    modules.presentation.rememberScreenshot();
    core.engine.events.dispatch(eventTypeCleanLastCapturedScreen);
    modules.services.suspend();
    // Stored last, because the screenshot's name was so far set in memory only.
    core.player.store();
}

void LifeCycle::resume() {
    modules.core.engine.audio.resume();
    // Has to come before the music, which is loaded only if this finds no other audio playing.
    checkAudioMix(modules);
    modules.presentation.loadMusicIfWanted();
    modules.services.resume();
}

void LifeCycle::exit() {
    modules.presentation.rememberScreenshot();
    modules.core.player.store();
}

void checkAudioMix(Modules& modules) {
    System& system = modules.core.platform.system;
    // If the mix cannot be set, the flag keeps its earlier value.
    if (system.setAmbientAudioMix())
        modules.core.audioFlags.otherAudioIsPlaying = system.isOtherAudioPlaying();
}

} // namespace tombrelle
