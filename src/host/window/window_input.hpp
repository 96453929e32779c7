// Turns the window's events into touches, the back key and the game's life cycle.
#pragma once

#include "engine/input/touch.hpp"

union SDL_Event;

namespace tombrelle {

class GameHost;
class GlSurface;

class WindowInput {
public:
    WindowInput(const GlSurface& surface, GameHost& host) : surface(surface), host(host) {}

    void handle(const SDL_Event& event);

private:
    void handleKey(int key, bool isDown);
    void handleWindowChange(int change);
    void touchWithFinger(TouchPhase phase, const SDL_Event& event);
    void touch(TouchPhase phase, Point inWindow, int finger);

    const GlSurface& surface;
    GameHost& host;
};

} // namespace tombrelle
