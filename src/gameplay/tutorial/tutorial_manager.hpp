// Makes every run a tutorial run, with a hand that shows where to tap, until the tutorial is finished.
#pragma once

#include "engine/display/handle.hpp"

namespace tombrelle {

class Player;
class TutorialHand;
struct RunFlags;
class Toolkit;

class TutorialManager {
public:
    TutorialManager(Toolkit& toolkit, Player& player, RunFlags& runFlags)
        : toolkit(toolkit), player(player), runFlags(runFlags) {}

    // At every start. Does nothing once the tutorial is finished.
    void init();

    void hideHand();
    void finish();
    bool isCompleted() const;

private:
    void startHand();

    Toolkit& toolkit;
    Player& player;
    RunFlags& runFlags;
    Handle<TutorialHand> hand;
};

} // namespace tombrelle
