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
    DailyRewardPrompt(const MenuNeeds& needs, const MenuStatus& status, const RatePrompt& ratePrompt,
                      Callback regenerateCharacter);

    // After a run it also sees to it that the buttons come back on.
    void checkIfDailyRewardToShow(bool onResume);

    // Opens the screen that had to wait for the publisher's ad, and answers whether there was one.
    bool showIfPutOff();

    // The rate alert held back the buttons of a screen that had come in under it.
    void onRateAnswered();

private:
    void signInOnce();
    void showDailyRewardScreen();
    void open(bool instant);
    void onClosed();
    void askAboutReminder();
    void finish();

    const MenuNeeds& needs;
    const MenuStatus& status;
    const RatePrompt& ratePrompt;
    Callback regenerateCharacter;
    MenuFlags& flags;
    Dispatcher& events;
    Scope scope;
    Handle<PopInScreen> screen;
    bool showDailyRewardScreenAfterMoxburyAd = false;
    bool buttonsAwaitRateAnswer = false;
};

} // namespace tombrelle
