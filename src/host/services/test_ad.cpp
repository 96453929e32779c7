/*
 * Builds a full-screen dialog whose callback draws the ad's picture as high as the room allows
 * and, if a length is given, a bar that fills in that time.
 */
#include "host/services/test_ad.hpp"

#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "host/dialogs/dialog_style.hpp"

namespace tombrelle {

namespace {

constexpr double pictureHeight = 600;
constexpr double barHeight = 10;

void addProgressBar(Engine& overlay, Group& group, Size picture, double length) {
    auto& bar = group.add<Actor>(overlay);
    // Positions are those of centres: for a picture 600 high, 300 + 5 puts the bar right against
    // its edge.
    bar.y = (picture.height + barHeight) / 2;
    bar.add<Rectangle>(Size{picture.width, barHeight}, dialogStyle::button);
    auto& fill = bar.add<Rectangle>(Size{picture.width, barHeight}, dialogStyle::title);
    // Anchored at its left end, the fill grows to the right and not from the middle.
    fill.anchorX = 0;
    fill.x = -picture.width / 2;
    fill.xScale = 0;
    bar.scope.transition(fill, {.xScale = 1, .time = length});
}

} // namespace

Dialog testAdDialog(Engine& overlay, std::string title, const std::string& picture, std::optional<double> length) {
    const auto illustrate = [&overlay, picture, length](Group& group, Size room) {
        const std::optional<Picture> loaded = overlay.pictures.loadOnce("graphics/testAds/" + picture);
        if (!loaded)
            return;
        // Keeps the picture's proportions: one of 300 by 400 becomes 450 wide in a room 600 high.
        const Size size{room.height * loaded->size.width / loaded->size.height, room.height};
        group.add<Image>(*loaded, size);
        if (length)
            addProgressBar(overlay, group, size, *length);
    };
    return {
        .title = std::move(title), .illustrate = illustrate, .illustrationHeight = pictureHeight, .fullScreen = true};
}

} // namespace tombrelle
