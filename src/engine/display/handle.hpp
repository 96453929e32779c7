// A reference to a display object that knows when the object has been removed.
#pragma once

#include "engine/failure.hpp"
#include "engine/lifetime.hpp"

#include <concepts>

namespace tombrelle {

template <typename Object>
class Handle {
public:
    Handle() = default;
    Handle(Object& object) : object(&object), alive(object.watch()) {}

    template <std::derived_from<Object> Derived>
    Handle(const Handle<Derived>& other) : object(other.get()), alive(other.watch()) {}

    explicit operator bool() const { return static_cast<bool>(alive); }

    Object* get() const { return alive ? object : nullptr; }
    Object* operator->() const { return &**this; }
    Object& operator*() const {
        if (!alive)
            panic("a display object was used after its removal");
        return *object;
    }

    const Watch& watch() const { return alive; }

    // Forgets the object and leaves it alone.
    void reset() { *this = {}; }

    // Removes the object, when it is still there, and forgets it.
    void remove() {
        Object* const last = get();
        reset();
        if (last)
            last->removeSelf();
    }

private:
    Object* object = nullptr;
    Watch alive;
};

} // namespace tombrelle
