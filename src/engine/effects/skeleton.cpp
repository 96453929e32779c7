/*
 * Joins each slot's picture to its bone once, then redraws by changing nothing but the bones. The
 * constructor and animate() let SkeletonData::pose() fill the bone transforms, which localBounds()
 * and paint() read through transformOf().
 */
#include "engine/effects/skeleton.hpp"

#include "engine/effects/skeleton_reader.hpp"
#include "engine/engine.hpp"
#include "engine/render/painter.hpp"

#include <cmath>

namespace tombrelle {

Skeleton::Skeleton(Engine& engine, const std::filesystem::path& file, double scale)
    : data(readSkeletonData(engine.resourceFolder / file)),
      base(SkeletonData::Placement{.scale = {scale, scale}}.transform()), scope(engine) {
    // Slots that name the same file share one load.
    std::map<std::string, Picture> pictures;
    for (const SkeletonData::Slot& slot : data.slots) {
        const std::filesystem::path pictureFile = file.parent_path() / slot.pictureFile;
        Picture& picture = pictures[slot.pictureFile];
        if (!picture)
            picture = engine.pictures.loadOnce(pictureFile).value_or(Picture{});
        if (!picture)
            throw ResourceError(pictureFile, "cannot be read");
        attachments.push_back(
            {slot.bone, picture, slot.placement.transform(), Bounds::around({}, slot.size.value_or(picture.size))});
    }
    // transformOf() indexes bones, so they must be filled before anyone asks for bounds or paints.
    data.pose(0, bones);
}

void Skeleton::animate() {
    // Without this, a second call would leave the earlier listener posing the same bones from its
    // own start.
    stopAnimation();
    data.pose(0, bones);
    // A duration of 0 has no remainder to take. With 1000, a moment 2500 after the start shows the
    // pose at 500.
    if (data.duration > 0)
        scope.listen(enterFrame,
                     [this, start = scope.now()] { data.pose(std::fmod(scope.now() - start, data.duration), bones); });
}

Bounds Skeleton::localBounds() const {
    Bounds bounds = Bounds::nothing();
    for (const Attachment& attachment : attachments)
        bounds = bounds.united(transformed(transformOf(attachment), attachment.place));
    return bounds;
}

void Skeleton::paint(Painter& painter, const Transform& transform, double opacity) const {
    for (const Attachment& attachment : attachments)
        painter.picture(attachment.picture, transform * transformOf(attachment), attachment.place,
                        tint.withAlpha(tint.alpha * opacity), BlendMode::normal);
}

} // namespace tombrelle
