/*
 * Places, orders, draws, hit-tests and removes a single display object, leaving content to the
 * virtual methods. Drawing carries transforms and opacity down from the parent, while hit-testing
 * carries the point the other way, into local coordinates. Removal retires the object first and
 * then parks it in the root group's graveyard.
 */
#include "engine/display/display_object.hpp"

#include "engine/display/group.hpp"
#include "engine/render/painter.hpp"

#include <cmath>

namespace tombrelle {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

DisplayObject::Extras& DisplayObject::ensureExtras() {
    if (!extras)
        extras = std::make_unique<Extras>();
    return *extras;
}

void DisplayObject::setMask(Picture picture) {
    ensureExtras().mask = std::move(picture);
}

Transform DisplayObject::localTransform() const {
    // The cached turn starts out matching an angle of 0, so an object that is never turned never
    // calls `polar`.
    if (rotation != lastRotation) {
        lastRotation = rotation;
        turn = polar(rotation, 1);
    }
    const Point across = turn * xScale;
    const Point down = Point{-turn.y, turn.x} * yScale;
    const Point shift = pivot();
    // Shifts the origin so that the pivot lands on the position: at x 100 with scale 2, no turn
    // and a pivot of 10, the origin is 80, and 80 + 2 * 10 is 100.
    const Point origin = position() - across * shift.x - down * shift.y;
    return {across.x, across.y, 0, down.x, down.y, 0, origin.x, origin.y, 1};
}

Transform DisplayObject::contentTransform() const {
    return holder ? holder->contentTransform() * localTransform() : localTransform();
}

void DisplayObject::toFront() {
    if (holder)
        holder->insert(*this);
}

void DisplayObject::toBack() {
    if (!holder)
        return;
    auto& siblings = holder->members;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<DisplayObject>::get);
    // Those that stay in front are always the topmost siblings, so the first of them is as far back as it may go.
    const auto bottom = inFront ? std::ranges::find_if(siblings, [](const auto& sibling) { return sibling->inFront; })
                                : siblings.begin();
    // Moves just this object and keeps the others in order: c sent back in a, b, c becomes c, a,
    // b.
    std::rotate(bottom, place, place + 1);
}

void DisplayObject::setStaysInFront(bool stays) {
    if (stays == inFront)
        return;
    // Set before the move, because `Group::adopt` reads it to choose the place.
    inFront = stays;
    toFront();
}

void DisplayObject::removeSelf() {
    if (isRemoved())
        return;
    retire();
    if (holder) {
        // Found before `release` clears `holder`. Without a holder the object is only retired, and
        // its owner still has to free it.
        Group& root = holder->root();
        root.graveyard.push_back(holder->release(*this));
    }
}

void DisplayObject::retire() {
    // Ended before `finalize`, so that a `removeSelf` from in there returns at once.
    lifetime.end();
    finalize();
}

void DisplayObject::draw(Painter& painter, const Transform& parentTransform, double parentAlpha) const {
    constexpr double faintest = 1.0 / 255;
    // Opacities multiply on the way down: 0.05 within 0.05 gives 0.0025, below the limit, and the
    // whole subtree is skipped.
    const double opacity = parentAlpha * std::min(alpha, 1.0);
    if (!isVisible || opacity < faintest)
        return;
    const Transform transform = parentTransform * localTransform();
    if (!extras || !extras->mask) {
        paint(painter, transform, opacity);
        return;
    }
    const Transform maskPlacement{maskScaleX, 0, 0, 0, maskScaleY, 0, maskX, maskY, 1};
    const int unmasked = painter.pushMask(extras->mask, transform * maskPlacement);
    paint(painter, transform, opacity);
    painter.restore(unmasked);
}

bool DisplayObject::hitTest(Point inParent, std::vector<Handle<DisplayObject>>& handlers) {
    const bool shows = isVisible && alpha > 0;
    // A scale of 0 leaves a transform that cannot be inverted.
    if (!(shows || isHitTestable) || xScale == 0 || yScale == 0)
        return false;
    if (!hitTestContent(transformed(inverted(localTransform()), inParent), handlers))
        return false;
    // Added after the content, so a group's children come before the group itself.
    if (extras && (extras->touch.isSet() || extras->tap.isSet()))
        handlers.emplace_back(*this);
    return true;
}

} // namespace tombrelle
