// Shows a skeleton's pictures and plays its animation over and over.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/effects/skeleton_data.hpp"
#include "engine/loop/scope.hpp"

#include <filesystem>

namespace tombrelle {

class Engine;

class Skeleton : public DisplayObject {
public:
    // Stands in the animation's first pose. The pictures lie beside the file, and a relative path starts in the
    // resources. Throws a ResourceError when the file or one of its pictures is missing or malformed.
    Skeleton(Engine& engine, const std::filesystem::path& file, double scale = 1);

    // Plays from the beginning.
    void animate();
    void stopAnimation() { scope.clear(); }

    void setFillColor(Color color) override { tint = color; }
    Bounds localBounds() const override;

protected:
    void paint(Painter& painter, const Transform& transform, double opacity) const override;
    void finalize() override { scope.close(); }

private:
    struct Attachment {
        std::size_t bone = 0;
        Picture picture;
        Transform onBone;
        Bounds place;
    };

    Transform transformOf(const Attachment& attachment) const {
        return base * bones[attachment.bone] * attachment.onBone;
    }

    SkeletonData data;
    Transform base;
    std::vector<Attachment> attachments;
    std::vector<Transform> bones;
    Color tint;
    Scope scope;
};

} // namespace tombrelle
