// The game's name above the last score and the best one.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/text/text.hpp"

namespace tombrelle {

class Player;
class RecolorList;
class Toolkit;

class MenuTitle : public Actor {
public:
    MenuTitle(Toolkit& toolkit, const Player& player, RecolorList& colors);

    // Shows the scores as they stand, and celebrates a best that the last run set.
    void refresh();

private:
    void showBestScore();

    const Player& player;
    Text& bestLabel;
    Text& newLabel;
    Text& previousScore;
    Text& bestScore;
    Scope& celebration = makeScope();
};

} // namespace tombrelle
