// One launch of the game on the desktop: its engine, its platform and the dialogs above it. The window and the playtest
// driver both run the game through this, and differ only in the hardware they hand in.
#pragma once

#include "core/build_settings.hpp"
#include "engine/disk.hpp"
#include "engine/engine.hpp"
#include "host/dialogs/host_dialogs.hpp"
#include "host/host_system.hpp"
#include "host/services/host_services.hpp"
#include "host/sound/silent_audio_device.hpp"
#include "platform/platform.hpp"

namespace tombrelle {

class App;

// All of it has to outlive the host.
struct Hardware {
    Renderer& renderer;
    AudioDevice& audio;
    WallClock& clock;
    Desktop& desktop;
    Disk& disk;
};

struct HostSettings {
    Device device;
    Folders folders;
    BuildSettings build = BuildSettings::ofThisBuild();
    std::uint64_t seed = 1;
    int oversampling = 1; // pictures and glyphs are this much finer than the device's pixels, for a large monitor
};

class GameHost {
public:
    // The game itself waits for `launch`, so that its first events and calls can be watched.
    GameHost(const Hardware& hardware, HostSettings settings);
    ~GameHost();

    // Throws when the game cannot start.
    void launch();
    App& app() { return *game; }

    // One frame. The overlay's time goes on while the game is suspended.
    void step();

    // These are for between two frames. While a dialog is up, it gets the input instead of the game.
    void touch(TouchPhase phase, Point position, int finger = 0);
    void pressBackKey();
    void suspend();
    void resume();
    void exit();

    bool isSuspended() const { return state == State::suspended; }
    bool hasExited() const { return state == State::exited; }

    const HostSettings settings;
    ServiceLog services;
    Engine engine;

    // A second, mute engine that is drawn above the game, for all that a phone's system would show and time. It writes
    // with the game's fonts.
    SilentAudioDevice silence;
    Engine overlay;

    HostDialogs dialogs;
    HostSystem system;
    Outcomes outcomes;
    HostServices outside;
    const Platform platform;

private:
    enum class State { running, suspended, exited };

    State state = State::running;
    std::unique_ptr<App> game;
};

} // namespace tombrelle
