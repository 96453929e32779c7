/*
 * Builds the toolkit and its helpers at once, but the status bar and the audio system only in
 * start(). The screenshot's name travels through the profile: rememberScreenshot() puts it there
 * and start() reads it back at the next launch.
 */
#include "app/presentation_modules.hpp"

#include "app/core_modules.hpp"

namespace tombrelle {

PresentationModules::PresentationModules(CoreModules& core)
    : core(core), toolkit(core.engine, core.language, core.theme, core.bannerRoom, core.inputLock),
      alerts(core.platform.dialogs, core.language),
      screenshotCapturer(core.engine, core.platform.device, core.platform.folders.documents),
      dottedRingsTweens(toolkit.WNtweenPerf, core.engine.random) {}

void PresentationModules::start() {
    Engine& engine = core.engine;
    statusBar.emplace(toolkit, core.player, [this](const PopupOptions& options) { callIfSet(openStarsShop, options); });
    screenshotCapturer.setFilename(core.player.getValue(keys::screenshotName));

    audioSystem.emplace(
        SoundContext{engine, engine.audio, core.player, core.platform.device, core.runFlags, core.audioFlags},
        engine.random);
    if (core.player.getValue(keys::sound))
        audioSystem->soundsLoad();
    loadMusicIfWanted();
}

void PresentationModules::loadMusicIfWanted() {
    // Before start() there is no audio system, and the call does nothing. Resuming the game comes
    // here too, so music held back by another app's audio can load then.
    if (audioSystem && core.player.getValue(keys::music) && !core.audioFlags.otherAudioIsPlaying)
        audioSystem->musicLoad();
}

void PresentationModules::rememberScreenshot() {
    // Changes the profile in memory only; the caller has to store it afterwards, as LifeCycle
    // does.
    core.player.setValue(keys::screenshotName, screenshotCapturer.getCurrentFilename(), doNotWriteToFile);
}

} // namespace tombrelle
