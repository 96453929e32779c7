// Where the menu's buttons and the back key lead.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

class DailyRewardPrompt;
class GoodNewsSlot;
class MenuStatus;
class PowerupsButton;
struct MenuNeeds;

class MenuNavigation {
public:
    MenuNavigation(const MenuNeeds& needs, const MenuStatus& status, PowerupsButton& powerupsButton, GoodNewsSlot& slot,
                   DailyRewardPrompt& dailyReward);

    // Each does nothing unless the menu is bare.
    void openSettings();
    void charactersCallback();
    void openPowerups();
    void openStatistics();
    void openLeaderboard();

private:
    void askToQuit();

    const MenuNeeds& needs;
    const MenuStatus& status;
    PowerupsButton& powerupsButton;
    GoodNewsSlot& slot;
    DailyRewardPrompt& dailyReward;
    Dispatcher& events;
    Scope scope;
};

// Switches the buttons off, moves the menu out and then opens the screen.
void leaveMenuFor(const MenuNeeds& needs, Callback openScreen);

} // namespace tombrelle
