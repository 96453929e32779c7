/*
 * Keeps a record of each finger that is down and turns its phases into touches and taps. A touch
 * goes to the finger's focus if that is set, else to the objects that the hit test finds, and
 * becomes an event when none consumes it. The objects that the touch-down reached are remembered,
 * and a lift without straying offers them the tap.
 */
#include "engine/input/touch_router.hpp"

#include "engine/display/display_object.hpp"
#include "engine/loop/dispatcher.hpp"

#include <glm/geometric.hpp>

namespace tombrelle {

namespace {

// A finger that wanders further than this is dragging, not tapping.
constexpr double tapSlop = 24;

// The handler is copied because it may take itself off.
template <typename Handler>
bool offer(Handler handler, const Touch& touch) {
    return handler.isSet() && handler.function(touch);
}

} // namespace

void TouchRouter::send(TouchPhase phase, Point position, int id) {
    if (phase == TouchPhase::began) {
        // Cancelling removes the old finger, so an id stands in the list once at most.
        if (const Finger* stale = find(id))
            send(TouchPhase::cancelled, stale->position, id);
        fingers.push_back({.id = id, .start = position});
    }
    Finger* finger = find(id);
    if (!finger)
        return;
    finger->position = position;
    // Straying is for good: a finger that goes 30 away and comes back no longer taps.
    finger->strayed = finger->strayed || glm::distance(position, finger->start) > tapSlop;

    const Touch touch{phase, position, finger->start, id};
    const Finger before = *finger; // handlers may add and cancel fingers
    auto reached = deliver(touch, before.focus);

    // Looked up again, since a handler may have cancelled this finger or moved the list by adding
    // another.
    if (phase == TouchPhase::began && (finger = find(id)))
        finger->mayTap = std::move(reached);
    // Removed before the taps, so a tap handler already finds this finger gone.
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled)
        std::erase_if(fingers, [id](const Finger& other) { return other.id == id; });
    if (phase == TouchPhase::ended && !before.strayed)
        for (const auto& object : before.mayTap)
            if (object && offer(object->extras->tap, touch))
                break;
}

std::vector<Handle<DisplayObject>> TouchRouter::deliver(const Touch& touch, const Handle<DisplayObject>& focus) {
    std::vector<Handle<DisplayObject>> objects;
    if (focus)
        objects.push_back(focus);
    else
        root.hitTest(touch.position, objects);

    // Each handle is tested just before its turn, as an earlier handler may have removed the
    // object. If the second of three consumes, the first two are returned.
    for (auto object = objects.begin(); object != objects.end(); ++object)
        if (*object && offer((*object)->ensureExtras().touch, touch))
            return {objects.begin(), object + 1};
    events.dispatch(touchEvent, touch);
    return objects;
}

void TouchRouter::cancelAll() {
    while (!fingers.empty())
        send(TouchPhase::cancelled, fingers.back().position, fingers.back().id);
}

void TouchRouter::setFocus(DisplayObject& object, int id) {
    if (Finger* finger = find(id))
        finger->focus = object;
}

void TouchRouter::releaseFocus(int id) {
    if (Finger* finger = find(id))
        finger->focus.reset();
}

bool TouchRouter::hasFocus(const DisplayObject& object) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.focus.get() == &object; });
}

TouchRouter::Finger* TouchRouter::find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

} // namespace tombrelle
