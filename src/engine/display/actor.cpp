/*
 * Hands out further scopes and closes them with the actor's own when it is retired.
 */
#include "engine/display/actor.hpp"

namespace tombrelle {

Scope& Actor::makeScope() {
    Scope& made = furtherScopes.emplace_front(loop);
    // `retire` has already run and will not close this one.
    if (isRemoved())
        made.close();
    return made;
}

void Actor::retire() {
    Group::retire();
    scope.close();
    for (Scope& further : furtherScopes)
        further.close();
}

} // namespace tombrelle
