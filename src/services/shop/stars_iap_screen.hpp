// The stars shop: the double value and four packs of stars for money, a video for a few stars, and the line that
// says any purchase ends the ads.
#pragma once

#include "core/events/purchase_events.hpp"
#include "services/shop/shop_screen.hpp"
#include "services/shop/stars_iap_button.hpp"

namespace tombrelle {

struct StarsShopOptions {
    PopupOptions popup;
    bool purchasesInfoAnimation = false; // the ads line pulses once the shop is in
};

class StarsIAPScreen : public ShopScreen {
public:
    // Asks for the store's prices at once; the rows show the labels of the device's currency until they come.
    StarsIAPScreen(ShopNeeds needs, std::string_view currency, StarsShopOptions options);

    void updateItemPrices();

private:
    CurrencyWidgetShow counterOptions() override;
    void moveOut(Callback onEnded) override;
    void onShown(const Callback& showCallback) override;
    void onClosed() override;

    void addAdsLine();
    void addRows(std::string_view currency);
    void takePrices(const IapPricesList& answer);
    void purchasesInfoAnim(bool grows);
    void stopListening();

    Text* adsLine = nullptr;
    std::vector<Handle<StarsIAPButton>> rows;
    PriceList prices;
    bool purchasesInfoAnimation;
    Scope& hearing = makeScope();
    Scope& pulse = makeScope();
};

} // namespace tombrelle
