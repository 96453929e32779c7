// Draws a group once into a texture and shows that, so that it fades and takes a tint as one flat picture.
#pragma once

#include "engine/display/group.hpp"
#include "engine/display/sprite.hpp"

namespace tombrelle {

class Camera;

class Snapshot : public Sprite {
public:
    // A target made beforehand by the camera spares the frame in which the snapshot first comes into sight the making
    // of one. One snapshot can hand its target on to the next.
    Snapshot(Camera& camera, Size size, std::shared_ptr<Texture> target = {})
        : Sprite(size), camera(camera), target(std::move(target)) {}

    // What is drawn, with its origin in the middle of the snapshot. It is not on the stage and takes no touches.
    Group& group() { return content; }

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    void finalize() override { content.removeChildren(); }

private:
    Camera& camera;
    Group content;
    std::shared_ptr<Texture> target;
    mutable Picture picture;
};

} // namespace tombrelle
