// The place to the left of the start button: the share widget after a good run, or an advert for another game.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

class Button;
class Group;
class RecolorList;
class ShareButton;
struct MenuLayout;
struct MenuNeeds;

class LeftSlot {
public:
    LeftSlot(const MenuNeeds& needs, Group& center, const MenuLayout& layout, RecolorList& colors);

    // Slides a fresh one in when the last run is worth showing.
    void rebuildShareButton(bool pulsing);
    void raiseShareButton();

    // Slides an advert in when one is due and there is a game to promote, and answers whether it did.
    bool checkCrossPromo();
    bool showsCrossPromo() const { return static_cast<bool>(crossPromo); }
    void removeCrossPromoButton();

    // Along with the menu.
    void slideOut(double delay);

private:
    bool isCrossPromoDue() const;
    void dismissCrossPromo();
    void slide(Button& button, Point goal, Timing timing);

    const MenuNeeds& needs;
    Group& center;
    const MenuLayout& layout;
    RecolorList& colors;
    Scope scope;
    Handle<ShareButton> share;
    Handle<Button> crossPromo;
};

} // namespace tombrelle
