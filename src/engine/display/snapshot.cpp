#include "engine/display/snapshot.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"

namespace tombrelle {

void Snapshot::paint(Painter& painter, const Transform& transform, double opacity) const {
    // A snapshot that never comes into sight is never drawn.
    if (!painter.isInSight(transformed(transform, localBounds())))
        return;
    if (!picture)
        picture = camera.capture(content, Bounds::around({}, size), target);
    painter.picture(picture, transform, localBounds(), tint(opacity), blendMode);
}

} // namespace tombrelle
