// What the menu always shows, built at its waiting places: the title, the start button and five smaller buttons.
#pragma once

#include "menu/menu_layout.hpp"
#include "menu/parts/characters_button.hpp"
#include "menu/parts/menu_title.hpp"
#include "menu/parts/powerups_button.hpp"

namespace tombrelle {

struct MenuNeeds;

struct MenuActions {
    Callback start;
    Callback settings;
    Callback leaderboard;
    Callback characters;
    Callback powerups;
    Callback statistics;
};

class MenuParts {
public:
    struct Slider {
        DisplayObject* object;
        Places places;
    };

    MenuParts(Group& menu, const MenuNeeds& needs, RecolorList& colors, const MenuActions& actions);

    // All that slide, which is all but the start button.
    std::array<Slider, 6> sliders() const;

    // Takes the power-ups button into the arc once the player has power-ups.
    void arrangeArc();

    // Moves everything down into the room that the banner had.
    void giveUpBannerRoom();

    const MenuLayout& layout() const { return places; }

    DiscButton& start;
    Group& center;
    MenuTitle& title;
    Button& settings;
    CharactersButton& characters;
    PowerupsButton& powerups;
    Button& statistics;
    Button& leaderboard;

private:
    void layOut();

    const MenuNeeds& needs;
    MenuLayout places;
    Places titlePlaces; // these stay when the banner goes
};

} // namespace tombrelle
