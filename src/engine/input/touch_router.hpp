// Hands each touch to the objects under it, from the top down, until one consumes it.
#pragma once

#include "engine/display/handle.hpp"
#include "engine/input/touch.hpp"

#include <vector>

namespace tombrelle {

class Dispatcher;
class DisplayObject;

class TouchRouter {
public:
    TouchRouter(DisplayObject& root, Dispatcher& events) : root(root), events(events) {}

    // The host's way in. A finger that lifts close to where it went down also taps, but never anything below the
    // object that consumed its touch-down.
    void send(TouchPhase phase, Point position, int id = 0);

    // Cancels every finger that is down.
    void cancelAll();

    // The rest of this finger's touch goes to the object alone, wherever it moves. Focus ends with the touch.
    void setFocus(DisplayObject& object, int id);
    void releaseFocus(int id);
    bool hasFocus(const DisplayObject& object) const;

private:
    struct Finger {
        int id = 0;
        Point start;
        Point position;
        bool strayed = false;
        Handle<DisplayObject> focus;
        std::vector<Handle<DisplayObject>> mayTap;
    };

    Finger* find(int id);

    // Answers the objects that the touch reached, down to the one that consumed it.
    std::vector<Handle<DisplayObject>> deliver(const Touch& touch, const Handle<DisplayObject>& focus);

    DisplayObject& root;
    Dispatcher& events;
    std::vector<Finger> fingers;
};

} // namespace tombrelle
