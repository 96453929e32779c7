/*
 * Works out the two positions of each part from the screen size, the banner's room and the
 * power-ups flag. The centre is settled first, and y grows downwards, so a waiting title lies
 * above the top edge.
 */
#include "menu/menu_layout.hpp"

#include "core/properties/interface.hpp"

namespace tombrelle {

namespace {

Places mirrored(Places places) {
    places.inPosition.x *= -1;
    places.outPosition.x *= -1;
    return places;
}

} // namespace

MenuLayout::MenuLayout(const Screen& screen, double bannerRoom, bool powerupsEnabled) {
    const double centerOffset = -30 - bannerRoom / 2;
    center = screen.center + Point{0, centerOffset};

    const double roomAboveStartButton = screen.height / 2 + centerOffset - properties::startButtonDinension / 2;
    title = {{center.x, screen.y + roomAboveStartButton / 2}, {center.x, screen.y - screen.height / 4}};

    const double gapAboveBar = bannerRoom > 0 ? bannerRoom / 2 : 10;
    // Half of the banner's room comes off here and half already came off through the centre: a
    // room of 100 lifts the corner buttons by 50 and 50.
    const double cornerY = screen.height / 2 - properties::challengesWidgetBarHeight - gapAboveBar;
    leaderboard = {{screen.width / 2 - 50, cornerY}, {0.8 * screen.width, cornerY}};
    settings = mirrored(leaderboard);

    // Below the start button stands an arc of three buttons, or of two until the power-ups join it.
    const auto [width, height] = screen.content;
    // The structured bindings are copied into captures of their own, as a lambda could not capture
    // them by name before C++20.
    const auto onArc = [&screen, width = width, height = height](double inShare, double outShare) {
        return Places{{inShare * width, 0.176 * height}, {outShare * width, 1.175 * height - screen.height / 2}};
    };
    powerups = onArc(0.234, 0.685);
    statistics = powerupsEnabled ? Places{{0, 0.218 * height}, {0, 0.8 * height}} : onArc(0.16, 0.645);
    characters = mirrored(powerupsEnabled ? powerups : statistics);

    share = {{-0.325 * width, -0.075 * height}, {-0.735 * screen.width, -0.34 * height}};
    crossPromo = {{-0.3 * width, share.inPosition.y}, share.outPosition};
}

} // namespace tombrelle
