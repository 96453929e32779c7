// The screens, widgets and services that the menu leads to. The app builds them, so the menu need not know what they
// are made of.
#pragma once

#include "engine/loop/callback.hpp"
#include "presentation/stars/currency_widget.hpp"

#include <memory>

namespace tombrelle {

class Button;
class GoodNewsButton;
class PopInScreen;
class PopupScreen;

struct UnlockWidgetCallbacks {
    Callback showCallback; // it was tapped, and the draw is about to open
    Callback afterDrawCallback;
    Callback hideCallback;
};

struct UpgradeWidgetCallbacks {
    std::function<void(Callback continuation)> showCallback;
    Callback removeButtonFnc;
};

struct MenuLinks {
    // Each of these puts a screen on the stage, not yet shown.
    std::function<PopupScreen&()> addCharactersScreen;
    std::function<PopupScreen&()> addPowerupsScreen;
    std::function<PopupScreen&()> addStatsScreen;
    std::function<PopInScreen&(bool instant, Callback regenerateCharacter)> addDailyRewardScreen;
    // Builds the stars shop on the stage for the settings' remove-ads row, not yet shown.
    std::function<PopupScreen&(Callback closeCallback)> addRemoveAdsShop;

    std::function<std::unique_ptr<Button>(Callback onPressed)> makeStatisticsButton;
    std::function<std::unique_ptr<GoodNewsButton>(bool handedOver, Callback regenerateCharacter)> makeChallengeReward;
    std::function<std::unique_ptr<GoodNewsButton>(UnlockWidgetCallbacks)> makeCharacterUnlock;
    std::function<std::unique_ptr<GoodNewsButton>(UpgradeWidgetCallbacks)> makeUpgradePowerup;

    // With its animation running. Null when there is no game to promote.
    std::function<std::unique_ptr<Button>(Callback removeMe)> makeCrossPromoButton;

    std::function<bool()> isTodaysRewardOpen;
    std::function<bool()> isIncentivizedAvailable;

    Callback signIn;
    std::function<bool()> playerIsLoggedIn;
    Callback addTestNotificationForRegister;

    std::function<bool()> isMoxburyAdAvailable;
    Callback showMoxburiAd;
    Callback likePublisherPage;
};

} // namespace tombrelle
