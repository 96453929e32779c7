// A group that does things: the base of every widget and screen. All it starts ends the moment it is removed.
#pragma once

#include "engine/display/group.hpp"
#include "engine/loop/scope.hpp"

#include <forward_list>

namespace tombrelle {

class Actor : public Group {
public:
    explicit Actor(EventLoop& loop) : scope(loop), events(loop.events), loop(loop) {}

    Scope scope;

protected:
    // A further scope, for activities that are stopped together: `Scope& heartbeat = makeScope();`
    // A plain Scope member would outlast the removal until the end of the frame; this one does not.
    Scope& makeScope();

    Dispatcher& events;

private:
    void retire() override;

    EventLoop& loop;
    std::forward_list<Scope> furtherScopes;
};

} // namespace tombrelle
