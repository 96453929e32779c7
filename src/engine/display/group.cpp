/*
 * Keeps owned children in drawing order, with those that stay in front at the top end of the list.
 * Transforms, opacity, touches and retirement pass from here to the children. A child leaves the
 * list through `release`, while a retired group keeps its children and they are freed along with
 * it.
 */
#include "engine/display/group.hpp"

#include "engine/render/painter.hpp"

namespace tombrelle {

void Group::adopt(std::unique_ptr<DisplayObject> object) {
    DisplayObject& child = *object;
    child.holder = this;
    // Starts at the top and steps below the siblings that stay in front: c added to a, b, F gives
    // a, b, c, F.
    auto place = members.end();
    if (!child.inFront)
        while (place != members.begin() && (*std::prev(place))->inFront)
            --place;
    members.insert(place, std::move(object));
    // Retired but kept in the list, as are the other children of a removed group; one retired
    // before must not run `finalize` twice.
    if (isRemoved() && !child.isRemoved())
        child.retire();
}

void Group::insert(DisplayObject& object) {
    if (object.isRemoved())
        return;
    if (!object.holder)
        panic("an object without a parent is inserted by handing over its unique_ptr");
    // Released first, so moving within the same group merely changes the order.
    adopt(object.holder->release(object));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    const auto place = std::ranges::find(members, &child, &std::unique_ptr<DisplayObject>::get);
    if (place == members.end())
        panic("a group was asked to give up an object that it does not hold");
    std::unique_ptr<DisplayObject> released = std::move(*place);
    members.erase(place);
    // The lifetime goes on, so handles to the child stay valid.
    child.holder = nullptr;
    return released;
}

// Backwards and by index, since a child's `finalize` may remove its siblings.
void Group::removeChildren() {
    for (std::size_t index = members.size(); index-- > 0;)
        if (index < members.size())
            members[index]->removeSelf();
}

void Group::retire() {
    // The group's own `finalize` runs before those of its children and can still find them alive.
    DisplayObject::retire();
    for (std::size_t index = members.size(); index-- > 0;)
        if (index < members.size() && !members[index]->isRemoved())
            members[index]->retire();
}

Group& Group::root() {
    return holder ? holder->root() : *this;
}

int Group::countDescendants() const {
    int count = numChildren();
    for (const auto& child : members)
        if (const auto* group = dynamic_cast<const Group*>(child.get()))
            count += group->countDescendants();
    return count;
}

void Group::setFillColor(Color color) {
    for (const auto& child : members)
        child->setFillColor(color);
}

Bounds Group::boundsUnder(const Transform& transform) const {
    // The clip stands for the extent, however little or much the children fill.
    if (clip)
        return transformed(transform, *clip);
    Bounds bounds = Bounds::nothing();
    // The full transform goes down to each child, which bounds a turned group more tightly than
    // turning its finished rectangle would.
    for (const auto& child : members)
        bounds = bounds.united(child->boundsUnder(transform * child->localTransform()));
    return bounds;
}

Bounds Group::drawnBoundsUnder(const Transform& transform) const {
    Bounds bounds = Bounds::nothing();
    for (const auto& child : members)
        if (child->isVisible)
            bounds = bounds.united(child->drawnBoundsUnder(transform * child->localTransform()));
    // Unlike in `boundsUnder`, the clip can only shrink what the visible children cover.
    return clip ? bounds.intersected(transformed(transform, *clip)) : bounds;
}

Point Group::pivot() const {
    if (!anchorChildren)
        return {};
    // Measured without the group's own transform, which itself depends on this pivot. Bounds from
    // -10 to 30 with an anchor of 0.5 give 10.
    const Bounds bounds = localBounds();
    if (bounds.isNothing())
        return {};
    return {bounds.xMin + anchorX * bounds.width(), bounds.yMin + anchorY * bounds.height()};
}

void Group::paint(Painter& painter, const Transform& transform, double opacity) const {
    // Holds what `restore` needs to bring back the earlier clip, and stays empty when none was
    // pushed.
    const auto unclipped = clip ? std::optional(painter.pushClip(transformed(transform, *clip))) : std::nullopt;
    for (const auto& child : members)
        child->draw(painter, transform, opacity);
    if (unclipped)
        painter.restore(*unclipped);
}

bool Group::hitTestContent(Point local, std::vector<Handle<DisplayObject>>& handlers) {
    if (clip && !clip->contains(local))
        return false;
    // Each child is asked even after a hit, so handlers lying underneath are listed too.
    bool hit = false;
    // The topmost child first. (The linter's compiler cannot read the standard library's reverse view.)
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto child = members.rbegin(); child != members.rend(); ++child)
        hit = (*child)->hitTest(local, handlers) || hit;
    return hit;
}

} // namespace tombrelle
