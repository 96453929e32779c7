// Opens the daily reward after a run or a resume while today's is still to be had, and asks once about a reminder.
#pragma once

#include "engine/loop/scope.hpp"

namespace tombrelle {

class MenuStatus;
class PopInScreen;
class RatePrompt;
struct MenuFlags;
struct MenuNeeds;

class DailyRewardPrompt {
public:
    // While the rate alert is up, the buttons wait for its answer to come back on.
    DailyRewardPrompt(const MenuNeeds& needs, const MenuStatus& status, RatePrompt& rate, Callback regenerateCharacter);

    // After a run it also sees to it that the buttons come back on. On resume it gives way to what is under way, such
    // as a video that the player has just come back from.
    void checkIfDailyRewardToShow(bool onResume, bool isUnderWay);

    // Opens the screen that had to wait for the publisher's ad, and answers whether there was one.
    bool showIfPutOff();

private:
    void updateStatisticsButton() const;

    void signInOnce();
    void showDailyRewardScreen();
    void open(bool instant);
    void onShown();
    void onClosed();
    void askAboutReminder();
    void finish();

    const MenuNeeds& needs;
    const MenuStatus& status;
    RatePrompt& rate;
    Callback regenerateCharacter;
    MenuFlags& flags;
    Dispatcher& events;
    Scope scope;
    Handle<PopInScreen> screen;
    bool showDailyRewardScreenAfterMoxburyAd = false;
};

} // namespace tombrelle
