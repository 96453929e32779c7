#include "host/window/window_input.hpp"

#include "host/game_host.hpp"
#include "host/graphics/gl_surface.hpp"
#include "host/graphics/viewport.hpp"

#include <SDL.h>

namespace tombrelle {

namespace {

// Real fingers count from 0.
constexpr int mouseFinger = -1;
constexpr int spaceBarFinger = -2;

} // namespace

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                  Point(event.button.x, event.button.y), mouseFinger);
        break;
    case SDL_MOUSEMOTION: touch(TouchPhase::moved, Point(event.motion.x, event.motion.y), mouseFinger); break;
    case SDL_FINGERDOWN: touchWithFinger(TouchPhase::began, event); break;
    case SDL_FINGERMOTION: touchWithFinger(TouchPhase::moved, event); break;
    case SDL_FINGERUP: touchWithFinger(TouchPhase::ended, event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat)
            handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
    case SDL_QUIT: host.exit(); break; // SIGINT and SIGTERM arrive this way too
    default: break;
    }
}

void WindowInput::handleKey(int key, bool isDown) {
    // Someone who is still hammering the space bar should not answer a dialog unread.
    if (key == SDLK_SPACE && !host.dialogs.takesInput())
        host.touch(isDown ? TouchPhase::began : TouchPhase::ended, host.engine.screen.center, spaceBarFinger);
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && isDown)
        host.pressBackKey();
}

void WindowInput::handleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED)
        host.suspend();
    else if (change == SDL_WINDOWEVENT_FOCUS_GAINED)
        host.resume();
}

void WindowInput::touchWithFinger(TouchPhase phase, const SDL_Event& event) {
    // Some touchpads report their fingers as well, but those lie nowhere on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Size window = surface.windowSize();
    touch(phase, {event.tfinger.x * window.width, event.tfinger.y * window.height},
          static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32));
}

void WindowInput::touch(TouchPhase phase, Point inWindow, int finger) {
    const Screen& screen = host.engine.screen;
    const Viewport viewport = Viewport::fitting(screen.size(), surface.windowSize());
    const Point position = viewport.toContent(inWindow, screen.bounds());

    // A click beside the picture counts as one on its edge: the whole window is the game's one button.
    const Bounds edge = screen.bounds();
    host.touch(phase, {std::clamp(position.x, edge.xMin, edge.xMax), std::clamp(position.y, edge.yMin, edge.yMax)},
               finger);
}

} // namespace tombrelle
