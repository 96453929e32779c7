// Where the answer to a request goes: out again as an event, or into a function.
#pragma once

#include "engine/loop/callback.hpp"
#include "engine/loop/dispatcher.hpp"

namespace tombrelle {

template <typename Answer>
struct Reply {
    Reply() = default;
    Reply(const Event<Answer>& event) : event(event) {}

    template <std::invocable<const Answer&> Function>
    Reply(Function function) : function(std::move(function)) {}

    void send(Dispatcher& events, const Answer& answer) const {
        if (event)
            events.dispatch(Event<Answer>(*event), answer);
        else
            callIfSet(function, answer);
    }

    std::optional<Event<Answer>> event;
    std::function<void(const Answer&)> function;
};

} // namespace tombrelle
