/*
 * Puts a bar together from two mirrored ends and a stretched middle, which `addFlatInfoBox` wraps
 * in a snapshot of the bar's size.
 */
#include "presentation/widgets/info_box.hpp"

#include "engine/display/snapshot.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

InfoBox::InfoBox(const Toolkit& toolkit, const InfoBoxOptions& options) {
    Image& left = toolkit.addImage(*this, "bar-edge.png");
    Image& right = toolkit.addImage(*this, "bar-edge.png");
    Image& middle = toolkit.addImage(*this, "bar-middle.png");
    Group::setFillColor(options.color.withAlpha(1));

    // Height comes before width, since scaling the ends changes the room left for the middle.
    // Above the picture's own height the ends stretch only vertically.
    if (options.height) {
        right.yScale = *options.height / right.height();
        right.xScale = std::min(right.yScale, 1.0);
        middle.yScale = *options.height / middle.height();
    }
    if (options.width)
        middle.xScale = std::max(*options.width - 2 * right.scaledWidth(), 0.0) / middle.width();

    constexpr double overlap = 1;
    // With a width of 200 and ends of 20 the middle takes 160, and x is 89 instead of 90, so the
    // pictures overlap by 1.
    right.x = (middle.scaledWidth() + right.scaledWidth()) / 2 - overlap;
    left.x = -right.x;
    left.xScale = -right.xScale;
    left.yScale = right.yScale;
}

DisplayObject& addFlatInfoBox(const Toolkit& toolkit, Group& parent, const InfoBoxOptions& options) {
    auto bar = std::make_unique<InfoBox>(toolkit, options);
    auto& snapshot = parent.add<Snapshot>(toolkit.engine.camera, bar->localBounds().size());
    snapshot.group().insert(std::move(bar));
    return snapshot;
}

} // namespace tombrelle
