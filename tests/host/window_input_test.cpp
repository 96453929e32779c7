/*
 * Feeds made-up SDL events to the window's input and checks what the game's engine gets from them.
 * The fixture builds a whole GameHost with an offscreen surface, a null renderer, silent audio and
 * a stopped clock, so no window or player is needed. send() hands the events to WindowInput, and
 * an observer on the engine writes each touch, key and system event down as a short text. The
 * tests then compare these notes in full, so an extra event fails them just as a lost one does.
 */
#include "engine/render/null_renderer.hpp"
#include "host/game_host.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/host_folders.hpp"
#include "host/window/window_input.hpp"
#include "support/folders.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tombrelle::test {

namespace {

using testing::ElementsAre;

struct StoppedClock : WallClock {
    UnixSeconds now() const override { return 1'800'000'000; }
};

// isRepeat marks the further key-down events that SDL sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode code, bool isRepeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = isRepeat ? 1 : 0;
    return event;
}

SDL_Event windowChange(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
}

SDL_Event quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// The game itself is not launched, so every touch reaches the engine's catch-all event.
class WindowEvents : public testing::Test {
protected:
    // Observing starts once the members are built and before a test sends anything, so the notes
    // begin with the first event.
    WindowEvents() {
        host.engine.events.observe([this](const SentEvent& event) { note(event); });
    }

    void send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            input.handle(event);
    }

    // The order matters: host is built from the members above it, and input from surface and host.
    // As notes stands before host, it also outlives it, and an event sent while the host shuts
    // down still has a list to go to.
    TemporaryFolder data;
    GlSurface surface = GlSurface::offscreen();
    NullRenderer renderer;
    SilentAudioDevice audio;
    StoppedClock clock;
    Desktop desktop;
    Disk disk;
    std::vector<std::string> notes;
    GameHost host{{renderer, audio, clock, desktop, disk}, {.folders = prepareFolders(data.path())}};
    WindowInput input{surface, host};

private:
    void note(const SentEvent& event) {
        // The payload is an untyped pointer, and only the key tells what it points to. Each cast
        // must stay behind the comparison with its own key.
        if (event.key == touchEvent.key) {
            const auto& touch = *static_cast<const Touch*>(event.payload);
            // The phase is used as an index, so these words must follow the order of the enum's
            // values. The same holds for the system events below.
            const char* const phases[] = {"began", "moved", "ended", "cancelled"};
            notes.push_back(fmt::format("touch {} at {} {}", phases[static_cast<int>(touch.phase)], touch.position.x,
                                        touch.position.y));
        } else if (event.key == keyEvent.key) {
            const auto& pressed = *static_cast<const Key*>(event.payload);
            notes.push_back(fmt::format("{} {}", pressed.keyName, pressed.phase == KeyPhase::down ? "down" : "up"));
        } else if (event.key == systemEvent.key) {
            const char* const types[] = {"suspend", "resume", "exit"};
            notes.emplace_back(types[static_cast<int>(static_cast<const SystemEvent*>(event.payload)->type)]);
        }
    }
};

} // namespace

TEST_F(WindowEvents, TheSpaceBarTapsTheMiddleAndEscapeIsTheBackKey) {
    // The repeated key-down must not begin a second touch, and the letter A must leave no note.
    send({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_SPACE, true), key(SDL_KEYUP, SDLK_SPACE),
          key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_a)});
    EXPECT_THAT(notes, ElementsAre("touch began at 320 480", "touch ended at 320 480", "back down", "back up"));
}

TEST_F(WindowEvents, LosingFocusSuspendsAndCancelsAHeldTouch) {
    // The touch is cancelled before the suspend is sent. The space bar's release then finds no
    // touch to end, and Escape is dropped while suspended, so neither leaves a note.
    send({key(SDL_KEYDOWN, SDLK_SPACE), windowChange(SDL_WINDOWEVENT_FOCUS_LOST), key(SDL_KEYUP, SDLK_SPACE),
          key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(host.isSuspended());
    const double suspendedAt = host.engine.now();
    // A step while suspended must not move the engine's time, or the game would jump ahead on its
    // return.
    host.step();
    EXPECT_EQ(host.engine.now(), suspendedAt);

    send({windowChange(SDL_WINDOWEVENT_FOCUS_GAINED), key(SDL_KEYDOWN, SDLK_SPACE)});
    EXPECT_THAT(notes, ElementsAre("touch began at 320 480", "touch cancelled at 320 480", "suspend", "resume",
                                   "touch began at 320 480"));
}

TEST_F(WindowEvents, ClosingTheWindowIsAnExit) {
    // Closing twice must still send a single exit.
    send({quit(), quit()});
    EXPECT_TRUE(host.hasExited());
    EXPECT_THAT(notes, ElementsAre("exit"));
}

} // namespace tombrelle::test
