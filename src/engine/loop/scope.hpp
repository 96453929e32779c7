// Owns listeners, timers, transitions and callbacks handed to others. None of them is called once its scope is
// cleared or gone, so a callback may capture whatever owns the scope. Any of this may be done from inside any callback.
#pragma once

#include "engine/input/touch.hpp"
#include "engine/loop/event_loop.hpp"

namespace tombrelle {

class Scope {
public:
    explicit Scope(EventLoop& loop) : loop(loop) {}

    double now() const { return loop.now(); }

    // The listener takes the payload or nothing, and returns bool or nothing. A scope has one listener for each
    // event: adding that listener again changes nothing, and a different one needs a scope of its own.
    template <typename Payload, typename Listener>
    void listen(const Event<Payload>& event, Listener listener) {
        static const char kind = 0;
        loop.events.add(event.key, event.name,
                        {lifetime.watch(), &kind, [listener = std::move(listener)](const void* payload) mutable {
                             return answerOf(listener, *static_cast<const Payload*>(payload));
                         }});
    }

    template <typename Payload>
    void unlisten(const Event<Payload>& event) {
        loop.events.remove(event.key, lifetime.watch());
    }

    // Even the shortest delay waits for the next step.
    Timer after(double delay, Callback callback);
    Timer every(double interval, Callback callback, int count = Timers::endless);

    // Runs to its end and completes even when the target is removed on the way.
    Transition transition(DisplayObject& target, Motion motion);

    // Plays the motions in turn, over and over, until it is cancelled or the target is removed.
    Transition cycle(DisplayObject& target, std::vector<Motion> motions);

    // Moves a number, which has to live as long as this scope.
    Transition transition(double& number, double goal, Timing timing);

    // Calls `apply` in every frame with the eased share of the way, from 0 to 1.
    Transition animate(std::function<void(double)> apply, Timing timing);

    // Cancels every transition of the object, whoever started it.
    void cancelTransitions(const DisplayObject& target);

    // Cancels this scope's transitions of that tag.
    void cancelTransitions(std::string_view tag);

    // An object has one handler of each kind, and an empty one takes it off. A handler answers true to consume the
    // touch, and false to pass it on to what lies below. A group is touched wherever one of its children is.
    void onTouch(DisplayObject& object, TouchHandler handler);
    void onTap(DisplayObject& object, TouchHandler handler);

    // Wraps a callback that is handed to someone who may outlive us.
    template <typename Function>
    auto guard(Function function) const {
        return [alive = lifetime.watch(), function = std::move(function)](auto&&... arguments) mutable {
            if (alive)
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Watch watch() const { return lifetime.watch(); }

    // Drops everything, silently. The scope can be used again.
    void clear() { lifetime.renew(); }

    // Drops everything for good: whatever is started afterwards never runs.
    void close() { lifetime.end(); }

private:
    template <typename Listener, typename Payload>
    static bool answerOf(Listener& listener, const Payload& payload) {
        const auto call = [&] {
            if constexpr (std::is_invocable_v<Listener&, const Payload&>)
                return listener(payload);
            else
                return listener();
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return false;
        } else {
            return call();
        }
    }

    EventLoop& loop;
    Lifetime lifetime;
};

} // namespace tombrelle
