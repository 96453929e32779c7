/*
 * Creates the menu's parts and places them from one computed layout. The start button and the
 * title hang directly in the menu, the other five buttons in the center group. The constructor
 * registers the buttons for recolouring, arranges the arc and then puts the sliding parts at their
 * out positions. Later changes come through arrangeArc and giveUpBannerRoom, which both recompute
 * the layout before they move a part.
 */
#include "menu/parts/menu_parts.hpp"

#include "engine/display/shapes.hpp"
#include "menu/menu_needs.hpp"
#include "presentation/recolor_list.hpp"

namespace tombrelle {

namespace {

MenuLayout layoutFor(const MenuNeeds& needs) {
    return {needs.toolkit.screen, needs.toolkit.bannerRoom.height(), needs.player.getValue(keys::powerupsEnabled)};
}

DiscButton& addStartButton(Group& parent, Toolkit& toolkit, const Callback& action) {
    auto& button =
        parent.add<DiscButton>(toolkit, 1, ButtonOptions{.name = "startButton", .callback = action, .notFront = true});
    button.setDiameter(properties::startButtonDinension);
    toolkit.addImage(button.image, "icon-play.png", {.x = 11, .color = properties::defaultDarkColor});
    // Tiny and fully transparent, so the button stays unseen until its scale and alpha are raised.
    button.setScale(properties::tinyScale);
    button.alpha = 0;
    return button;
}

Button& addIconButton(Group& parent, Toolkit& toolkit, std::string name, std::string_view icon,
                      const Callback& action) {
    auto& button = parent.add<Button>(
        toolkit, ButtonOptions{.name = std::move(name), .callback = action, .colors = plainButtonColors});
    toolkit.addImage(button.background, icon);
    button.addTouchArea(60);
    return button;
}

} // namespace

// Members are initialised in their order of declaration: center must come before the buttons added
// to it, and places before titlePlaces, which copies from it.
MenuParts::MenuParts(Group& menu, const MenuNeeds& needs, RecolorList& colors, const MenuActions& actions)
    : start(addStartButton(menu, needs.toolkit, actions.start)), center(menu.add<Group>()),
      title(menu.add<MenuTitle>(needs.toolkit, needs.player, colors)),
      settings(addIconButton(center, needs.toolkit, "settingsButton", "icon-settings.png", actions.settings)),
      characters(center.add<CharactersButton>(needs.toolkit, needs.player, needs.selection, actions.characters)),
      powerups(center.add<PowerupsButton>(needs.toolkit, needs.player, colors, actions.powerups)),
      statistics(center.insert(needs.links.makeStatisticsButton(actions.statistics))),
      leaderboard(
          addIconButton(center, needs.toolkit, "leaderboardButton", "icon-leaderboards.png", actions.leaderboard)),
      needs(needs), places(layoutFor(needs)), titlePlaces(places.title) {
    for (Button* button : std::array<Button*, 6>{&start, &settings, &characters, &powerups, &statistics, &leaderboard})
        colors.add(*button);
    arrangeArc();
    for (const auto& [object, where] : sliders())
        object->moveTo(where.outPosition);
}

// The title uses the places saved at construction and the others the current ones, so a recomputed
// layout changes their targets but not the title's.
std::array<MenuParts::Slider, 6> MenuParts::sliders() const {
    return {{{&title, titlePlaces},
             {&settings, places.settings},
             {&characters, places.characters},
             {&powerups, places.powerups},
             {&statistics, places.statistics},
             {&leaderboard, places.leaderboard}}};
}

void MenuParts::layOut() {
    places = layoutFor(needs);
    center.moveTo(places.center);
    start.moveTo(places.center);
}

void MenuParts::arrangeArc() {
    layOut();
    powerups.isVisible = needs.player.getValue(keys::powerupsEnabled);
    characters.fitBeside(powerups.isVisible);
    // Both jump to their out positions without a transition, so call this while the menu is out of
    // view.
    characters.moveTo(places.characters.outPosition);
    statistics.moveTo(places.statistics.outPosition);
}

void MenuParts::giveUpBannerRoom() {
    layOut();
    // Both take the y of the settings' in position, and their x stays as it is.
    settings.y = leaderboard.y = places.settings.inPosition.y;
}

} // namespace tombrelle
