// After a game over, reports in every frame how far one of the inner rings has fallen towards the core.
#pragma once

#include "engine/loop/scope.hpp"
#include "gameplay/rings/field_state.hpp"

namespace tombrelle {

class FramingProgress {
public:
    FramingProgress(EventLoop& loop, const FieldState& field) : field(field), events(loop.events), scope(loop) {}

    void start();

private:
    void enterFrameFinalizeBoard();

    const FieldState& field;
    Dispatcher& events;
    Scope scope;
    Handle<Ring> followed;
    double startingRadius = 0;
};

} // namespace tombrelle
