// What everything on the screen shares: a place in its parent, an opacity, a mask and an end.
#pragma once

#include "engine/color.hpp"
#include "engine/display/handle.hpp"
#include "engine/input/touch.hpp"
#include "engine/render/picture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace tombrelle {

class Group;
class Painter;

class DisplayObject {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;

    // The point of the object that lies at (x, y), as shares of its size. Groups heed it only with `anchorChildren`.
    double anchorX = 0.5;
    double anchorY = 0.5;

    bool isVisible = true;
    bool isHitTestable = false; // takes touches even while it is invisible or fully transparent
    std::string name;

    // The mask's centre and scale, in the object's own coordinates.
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;

    Point position() const { return {x, y}; }
    void moveTo(Point place) { x = place.x, y = place.y; }
    void setScale(double factor) { xScale = yScale = factor; }
    void scaleBy(double factor) { xScale *= factor, yScale *= factor; }

    // Tints a picture or a text, fills a shape, and does so to all that a group holds.
    virtual void setFillColor(Color color) = 0;

    // White shows and black hides; the picture's edge continues outward. Masks nest three deep and stop no touch.
    void setMask(Picture picture);

    // The extent in the object's own coordinates, before its scale and rotation. Invisible children count.
    virtual Bounds localBounds() const = 0;
    double width() const { return localBounds().width(); }
    double height() const { return localBounds().height(); }

    // The extent as the parent sees it. This is the one to lay things out by.
    Bounds boundsInParent() const { return boundsUnder(localTransform()); }
    double scaledWidth() const { return boundsInParent().width(); }
    double scaledHeight() const { return boundsInParent().height(); }

    // The extent on the screen.
    Bounds contentBounds() const { return boundsUnder(contentTransform()); }

    // Only what is drawn, as the parent and as the screen see it: invisible children, such as the shapes that only
    // widen a button's reach for touches, do not count, and a text counts by its glyphs. Its own visibility is not
    // asked, so that an object hidden for lack of room can be measured for room again.
    Bounds drawnBoundsInParent() const { return drawnBoundsUnder(localTransform()); }
    Bounds drawnBounds() const { return drawnBoundsUnder(contentTransform()); }

    Transform localTransform() const;
    Transform contentTransform() const;
    Point localToContent(Point point = {}) const { return transformed(contentTransform(), point); }
    Point contentToLocal(Point point) const { return transformed(inverted(contentTransform()), point); }

    Group* parent() const { return holder; }
    void toFront(); // but below the siblings that stay in front
    void toBack();  // but, if it stays in front itself, above the siblings that do not

    // Siblings inserted or brought to the front later still go below it. Setting it brings the object to the very
    // front; clearing it leaves the object just below the siblings that still stay in front.
    bool staysInFront() const { return inFront; }
    void setStaysInFront(bool stays);

    // Takes the object and all it holds off the display for good. Handles and scopes end at once, but the memory
    // lasts until the end of the frame, so an object may remove itself from inside its own callbacks.
    void removeSelf();
    bool isRemoved() const { return lifetime.hasEnded(); }
    Watch watch() const { return lifetime.watch(); }

    // Draws the object where its parent's transform and opacity put it.
    void draw(Painter& painter, const Transform& parentTransform, double parentAlpha) const;

protected:
    // Runs once, when the object or a group above it is removed. It does not run when the game shuts down.
    virtual void finalize() {}

    virtual void paint(Painter& painter, const Transform& transform, double opacity) const = 0;
    virtual bool covers(Point local) const { return localBounds().contains(local); }

private:
    friend class Actor;
    friend class Group;
    friend class Scope;
    friend class TouchRouter;

    struct Handler {
        Watch owner;
        TouchHandler function;

        bool isSet() const { return owner && function; }
    };

    // What few objects have, kept apart so that the others stay small.
    struct Extras {
        Handler touch;
        Handler tap;
        Picture mask;
    };

    Extras& ensureExtras();
    virtual void retire();
    virtual Point pivot() const { return {}; }
    virtual Bounds boundsUnder(const Transform& transform) const { return transformed(transform, localBounds()); }
    virtual Bounds drawnBoundsUnder(const Transform& transform) const { return boundsUnder(transform); }

    // Answers whether the point lies on the object, and lists those under it that have a handler, topmost first.
    bool hitTest(Point inParent, std::vector<Handle<DisplayObject>>& handlers);
    virtual bool hitTestContent(Point local, std::vector<Handle<DisplayObject>>&) { return covers(local); }

    Group* holder = nullptr;
    bool inFront = false;
    Lifetime lifetime;
    std::unique_ptr<Extras> extras;

    // Most objects keep their angle from frame to frame.
    mutable double lastRotation = 0;
    mutable Point turn{1, 0};
};

} // namespace tombrelle
