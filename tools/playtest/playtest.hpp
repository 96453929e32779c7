// Plays the real game without a window, on a virtual clock and as fast as it can. Whatever cannot be done throws.
#pragma once

#include "engine/render/bitmap.hpp"
#include "host/game_host.hpp"
#include "host/launch_options.hpp"
#include "playtest/data_folder.hpp"
#include "playtest/play_log.hpp"
#include "playtest/sight.hpp"
#include "playtest/sound_recorder.hpp"

namespace tombrelle {

class Player;

struct PlaytestOptions {
    LaunchOptions launch;   // without a data folder, a temporary one is used
    nlohmann::json profile; // an object of profile values, saved before the first launch
    BuildSettings build = BuildSettings::ofThisBuild();
    std::uint64_t seed = 1;
    UnixSeconds now = 1'800'000'000;
    bool graphics = false;           // the real renderer, which `shot` needs; one such playtest at a time
    std::filesystem::path audioFile; // where the real mix is written, if anywhere
    Disk* disk = nullptr;            // the real one, unless a test brings its own; it has to outlive the playtest
};

struct PlaytestStats {
    int objects = 0;
    int listeners = 0;
    int timers = 0;
    int transitions = 0;
    int textures = 0;
    int drawCalls = 0;
};

class Playtest {
public:
    static constexpr double defaultPatience = 30'000;

    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    // Time, in milliseconds of the game's clock. The wall clock moves along.
    double now() const { return running->engine.now(); }
    void step();
    void wait(double time);
    void moveClock(UnixSeconds seconds) { clock.start += seconds; }

    // Each steps for at most `patience`, and answers whether the thing came about.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double patience = defaultPatience);
    [[nodiscard]] bool waitToSee(std::string_view name, double patience = defaultPatience);
    [[nodiscard]] bool waitForEvent(std::string_view name, double patience = defaultPatience); // one sent from now on
    template <typename Payload>
    [[nodiscard]] bool waitForEvent(const Event<Payload>& event, double patience = defaultPatience) {
        return waitForEvent(event.name, patience);
    }

    // Input, in content coordinates. A tap is down, one frame, up.
    void touch(TouchPhase phase, Point position) { liveHost().touch(phase, position); }
    void tap(Point position);
    void tap() { tap(engine().screen.center); }
    void press(std::string_view name);
    void back() { liveHost().pressBackKey(); }
    void answer(int button);

    // Tells a stand-in how to end its next request, such as "video" and "incomplete". A restart forgets it.
    void outcome(std::string_view service, std::string_view result) { liveHost().outcomes.set(service, result); }

    // The life cycle. A restart is an exit and a new launch on the same data; after a crash there is no exit event.
    void suspend() { liveHost().suspend(); }
    void resume() { liveHost().resume(); }
    void quit() { running->exit(); }
    void restart(UnixSeconds timeAway = 0);
    void crashAndRestart(UnixSeconds timeAway = 0);

    Sight look() const { return lookAt(running->engine); }
    bool sees(std::string_view name) const { return look().named(name) != nullptr; }
    bool seesText(std::string_view words) const { return look().withText(words) != nullptr; }
    const Dialog* dialog() const { return running->dialogs.top(); }
    bool buttonsOn();
    nlohmann::json profile();
    PlaytestStats stats();

    // The screen with the host's dialogs above it.
    Bitmap picture();
    void shot(const std::filesystem::path& pngFile);

    // How often the event is in the log.
    template <typename Payload>
    int count(const Event<Payload>& event) const {
        return static_cast<int>(log.events(event.name).size());
    }

    // What first went wrong inside the game itself, as against a command that could not be carried out, or why it
    // still waits behind its splash, such as for saves that cannot be read. Either way the game has not run as it
    // should.
    std::optional<std::string> gameFault() const;

    // A restart replaces all of these.
    GameHost& host() { return *running; }
    Engine& engine() { return running->engine; }
    App& app() { return running->app(); }
    Player& player();

    Renderer& renderer();

    PlayLog log;

    // Called after every frame, and at every call to an outside service as it is made: a test that stops the game at
    // a given moment counts them.
    std::function<void()> afterFrame;
    std::function<void(std::string_view service, std::string_view call)> onCall;

private:
    struct VirtualClock : WallClock {
        explicit VirtualClock(UnixSeconds start) : start(start) {}
        UnixSeconds now() const override { return start + frames / framesPerSecond; }

        UnixSeconds start;
        std::int64_t frames = 0;
    };
    struct Graphics;

    void launch();
    GameHost& liveHost();

    PlaytestOptions options;
    DataFolder dataFolder;
    VirtualClock clock;
    Desktop desktop;
    Disk realDisk;
    std::unique_ptr<Graphics> graphics;
    SoundRecorder sound;
    std::unique_ptr<GameHost> running;
    std::optional<std::string> fault;
};

} // namespace tombrelle
