/*
 * Runs two engines side by side, the game's own and an overlay for dialogs, and decides which of
 * them gets time and input. While a dialog or the activity indicator is up, touches and the back
 * key go to the overlay; otherwise they go to the game, unless it is suspended. `launch` creates
 * the game itself, and once the state is exited, it never returns to running.
 */
#include "host/game_host.hpp"

#include "app/app.hpp"

namespace tombrelle {

namespace {

EngineSettings engineSettingsOf(const HostSettings& host) {
    EngineSettings settings = engineSettingsFor(host.device, host.folders, host.seed);
    settings.pixelWidth *= host.oversampling;
    settings.pixelHeight *= host.oversampling;
    return settings;
}

} // namespace

// Reads the `settings` member throughout, since `chosen` has been moved from. The overlay gets
// silent audio and shares the fonts of the game's engine.
GameHost::GameHost(const Hardware& hardware, HostSettings chosen)
    : settings(std::move(chosen)), engine(hardware.renderer, hardware.audio, engineSettingsOf(settings)),
      overlay(hardware.renderer, silence, engineSettingsOf(settings), engine.fonts),
      dialogs(overlay, hardware.desktop, services), system(hardware.desktop, services),
      outside({overlay, dialogs, services, outcomes, settings.device, settings.folders, hardware.disk, settings.build},
              engine, system, hardware.clock),
      platform{settings.device, settings.folders, hardware.disk,       hardware.clock,
               system,          dialogs,          outside.forTheGame()} {}

GameHost::~GameHost() = default;

void GameHost::launch() {
    game = std::make_unique<App>(engine, platform, settings.build);
}

void GameHost::step() {
    if (hasExited())
        return;
    // The overlay runs on while the game is suspended, so its dialogs can still fade, time out and
    // be answered.
    overlay.step();
    if (!isSuspended())
        engine.step();
    // Checked after both engines have stepped, so a dialog opened during this frame also ends
    // touches the game was following.
    if (dialogs.takesInput())
        engine.touches.cancelAll();
    if (system.isExitRequested())
        exit();
}

void GameHost::touch(TouchPhase phase, Point position, int finger) {
    if (hasExited())
        return;
    if (dialogs.takesInput()) {
        engine.touches.cancelAll();
        overlay.touches.send(phase, position, finger);
    } else if (!isSuspended()) {
        engine.touches.send(phase, position, finger);
    }
}

void GameHost::pressBackKey() {
    if (hasExited())
        return;
    if (dialogs.takesInput()) {
        // With only the activity indicator up there is no dialog to answer, and the key is
        // swallowed.
        dialogs.answer(Dialog::dismissed);
    } else if (!isSuspended()) {
        for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up})
            engine.events.dispatch(keyEvent, {.keyName = "back", .phase = phase});
    }
}

void GameHost::suspend() {
    if (state != State::running)
        return;
    state = State::suspended;
    // Fingers that are down now may lift unnoticed during the pause, so neither engine keeps them.
    engine.touches.cancelAll();
    overlay.touches.cancelAll();
    engine.events.dispatch(systemEvent, {SystemEventType::applicationSuspend});
    engine.audio.pause();
}

void GameHost::resume() {
    if (state != State::suspended)
        return;
    state = State::running;
    // Mirrors `suspend`: the audio runs again before the game hears of it, just as it was paused
    // only after the game had heard.
    engine.audio.resume();
    engine.events.dispatch(systemEvent, {SystemEventType::applicationResume});
}

void GameHost::exit() {
    // The state changes before the event goes out, so a further call, even from a listener, does
    // not send it twice.
    if (std::exchange(state, State::exited) != State::exited)
        engine.events.dispatch(systemEvent, {SystemEventType::applicationExit});
}

} // namespace tombrelle
