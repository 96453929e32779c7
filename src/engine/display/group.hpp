// A display object that owns others and draws them bottom to top.
#pragma once

#include "engine/display/display_object.hpp"

#include <optional>
#include <utility>

namespace tombrelle {

class Group : public DisplayObject {
public:
    // Puts the anchor point of the children's bounds, instead of the group's origin, at (x, y).
    bool anchorChildren = false;

    // When set, nothing is drawn or touched outside this rectangle of the group's coordinates. Do not turn the group.
    std::optional<Bounds> clip;

    // Builds a child on top of the others, or of all but those that stay in front.
    template <std::derived_from<DisplayObject> Object, typename... Arguments>
    Object& add(Arguments&&... arguments) {
        return insert(std::make_unique<Object>(std::forward<Arguments>(arguments)...));
    }

    // Takes over a new object and puts it on top, as `add` does. A removed group removes it at once.
    template <std::derived_from<DisplayObject> Object>
    Object& insert(std::unique_ptr<Object> object) {
        Object& child = *object;
        adopt(std::move(object));
        return child;
    }

    // Takes an object away from the group that holds it, which may be this one, and puts it on top, as `add` does.
    void insert(DisplayObject& object);

    // Bottom first. Removing or inserting a child changes this list, so do neither while walking it.
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return members; }
    int numChildren() const { return static_cast<int>(members.size()); }
    void removeChildren();

    // Children, grandchildren and so on.
    int countDescendants() const;

    // Gives up a child without removing it.
    std::unique_ptr<DisplayObject> release(DisplayObject& child);

    // Frees what was removed below this root. The engine does so for the stage between frames.
    void freeRemoved() { graveyard.clear(); }

    // Room for that many removals in one frame, so that removing never has to allocate.
    void reserveRemoved(std::size_t count) { graveyard.reserve(count); }

    void setFillColor(Color color) override;
    Bounds localBounds() const override { return boundsUnder(Transform(1)); }

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;

private:
    friend class Actor;
    friend class DisplayObject;

    void adopt(std::unique_ptr<DisplayObject> object);
    Group& root();

    void retire() override;
    Point pivot() const override;
    Bounds boundsUnder(const Transform& transform) const override;
    Bounds drawnBoundsUnder(const Transform& transform) const override;
    bool hitTestContent(Point local, std::vector<Handle<DisplayObject>>& handlers) override;

    std::vector<std::unique_ptr<DisplayObject>> members;
    std::vector<std::unique_ptr<DisplayObject>> graveyard;
};

} // namespace tombrelle
