// The menu's way to the power-up shop. It bounces while power-ups are news, and wears a badge while one is affordable.
#pragma once

#include "presentation/buttons/disc_button.hpp"

namespace tombrelle {

class Player;
class RecolorList;

class PowerupsButton : public DiscButton {
public:
    PowerupsButton(Toolkit& toolkit, const Player& player, RecolorList& colors, Callback callback);

    void refreshPowerupButtonIcons();
    void stopAnnouncing();

private:
    void announce();

    const Player& player;
    RecolorList& colors;
    Handle<Image> badge;
    Handle<Group> newBox;
    Scope& bounce = makeScope();
};

} // namespace tombrelle
