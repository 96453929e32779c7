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
    Group& bestColumn; // the best score, its label and the NEW above them, which pulse as one
    Text& newLabel;
    Text& previousScore;
    Text& bestScore;
    Scope& celebration = makeScope();
};

} // namespace tombrelle
