// The power-up shop, where stars buy levels.
#pragma once

#include "core/state/flags.hpp"
#include "presentation/alerts.hpp"
#include "presentation/stars/currency_widget.hpp"
#include "services/shop/shop_screen.hpp"

namespace tombrelle {

// Holds two references, so it can't be default-constructed: whoever opens the screen has to name
// the flags and the alerts up front.
struct PowerupsScreenNeeds {
    ShopNeeds shop;
    ChallengeFlags& challengeFlags;
    const Alerts& alerts;
    OpenStarsShop openStarsShop;
};

class PowerupsScreen : public ShopScreen {
public:
    PowerupsScreen(const PowerupsScreenNeeds& needs, PopupOptions options);

private:
    CurrencyWidgetShow counterOptions() override;
    void onShown(const Callback& showCallback) override;
    void afterHideCallback() override;

    void payForUpgrade(int price);
    void offerStars();
    void checkChallenge();

    // Both stay references for the screen's whole life, so the objects behind them have to outlive
    // it.
    ChallengeFlags& challengeFlags;
    const Alerts& alerts;
    OpenStarsShop openStarsShop;
};

} // namespace tombrelle
