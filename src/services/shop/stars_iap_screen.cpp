/*
 * Fills the shop frame with the ads line, the doubling product and the star packs, under fixed
 * prices until the store's answer arrives. The constructor asks for prices by event; the answer is
 * kept, the buttons are switched on, and a second event makes the rows take their prices by
 * product type. Listeners sit in `hearing`, which is cleared as the shop starts to leave, while
 * the swelling of the ads line runs in `pulse` until the shop has closed.
 */
#include "services/shop/stars_iap_screen.hpp"

#include "core/events/challenge_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "core/properties/products.hpp"
#include "core/properties/shops.hpp"
#include "presentation/toolkit.hpp"
#include "services/purchases/prices.hpp"

namespace tombrelle {

namespace {

constexpr double titleSize = 78;
constexpr double adsLineSize = 32;
constexpr double adsLineBelowTitle = 58;
constexpr double rowsBelowAdsLine = 16;

// The ads line swells now and then, to draw the eye to it.
constexpr double pulseWait = 2000;
constexpr double pulseTime = 750;
constexpr double pulseGrowth = 0.15;

} // namespace

StarsIAPScreen::StarsIAPScreen(ShopNeeds shopNeeds, std::string_view currency, StarsShopOptions options)
    : ShopScreen(std::move(shopNeeds), std::move(options.popup),
                 {.title = texts::iapScreenLabel1,
                  .titleSize = titleSize,
                  .rowHeight = properties::starsIAPButtonRowHeight,
                  .rowsOffset = rowsBelowAdsLine}),
      purchasesInfoAnimation(options.purchasesInfoAnimation) {
    addAdsLine();
    addRows(currency);

    // The rows exist and both listeners stand before the request goes out, so prices that come at
    // once can be shown.
    hearing.listen(eventTypeIapPricesList, [this](const IapPricesList& answer) { takePrices(answer); });
    hearing.listen(eventTypeUpdateIapItemPrices, [this] { updateItemPrices(); });
    events.dispatch(eventTypeIapGetPrices);

    addVideoButton({.placement = "IAPScreen"});
    hearing.listen(eventTypeRecolorChallengeWidget, [this] { animateUIHue(); });
}

void StarsIAPScreen::addAdsLine() {
    adsLine = &toolkit.addText(*this, texts::iapRemoveAdsLabel,
                               {.x = toolkit.screen.center.x,
                                .y = titleY() + adsLineBelowTitle,
                                .fontSize = adsLineSize,
                                .maxWidth = toolkit.screen.width - 40});
    stagger.fade(*adsLine, {.in = 0, .out = 0});
    // With the ads already gone, the line gets its darker shade now and there is no purchase to
    // wait for.
    if (!needs.player.adsAreEnabled()) {
        colors.add(*adsLine, shades::menuDark);
        return;
    }
    colors.add(*adsLine, shades::menu);
    // Sent by the grant with the first purchase, the one that ends the ads.
    hearing.listen(eventTypeRegenerateAndShowChallengeBar, [this] {
        hearing.unlisten(eventTypeRegenerateAndShowChallengeBar);
        colors.add(*adsLine, shades::menuDark);
    });
}

void StarsIAPScreen::addRows(std::string_view currency) {
    const Language& language = toolkit.language;
    const auto label = [currency](int tier) { return std::string(tierValue(tier, currency)); };
    rows.emplace_back(
        addRow<StarsIAPButton>(needs.player, StarsRowData{.iapId = std::string(properties::iapTypeHardCurrency5),
                                                          .gainAmount = language[texts::IAPdoubleStars],
                                                          .description = language[texts::IAPdoubleStarsDescription],
                                                          .iconName = "stars-double-value.png",
                                                          .iapCost = label(properties::doubleStarsIAPTier)}));
    // Matched to starPacks by position, and at() throws if there are more packs than tiers. Pack 0
    // gets tier 1 and stars-pack-1.png, pack 3 gets tier 20 and stars-pack-4.png. With the
    // doubling row, four packs make up the rowCount of 5 that ShopScreen lays out for.
    constexpr std::array packTiers{1, 4, 9, 20};
    for (std::size_t pack = 0; pack < properties::starPacks.size(); ++pack) {
        const properties::StarPack& stars = properties::starPacks.at(pack);
        rows.emplace_back(addRow<StarsIAPButton>(
            needs.player, StarsRowData{.iapId = std::string(stars.type),
                                       .gainAmount = {.text = std::to_string(stars.stars)},
                                       .saveValue = std::string(stars.bonus),
                                       .iconName = "stars-pack-" + std::to_string(pack + 1) + ".png",
                                       .iapCost = label(packTiers.at(pack))}));
    }
}

// The buttons may be pressed before the prices come, so the answer switches them on in any case.
void StarsIAPScreen::takePrices(const IapPricesList& answer) {
    // Kept so that a later eventTypeUpdateIapItemPrices can be served without asking again.
    prices = answer.prices;
    toolkit.switchButtons(true);
    events.dispatch(eventTypeUpdateIapItemPrices);
}

void StarsIAPScreen::updateItemPrices() {
    // A type that no row sells is passed over, and a row whose type is not in the answer keeps its
    // label.
    for (const auto& [type, price] : prices)
        for (const Handle<StarsIAPButton>& row : rows)
            if (row && row->fieldId() == type)
                row->setPrice(price);
}

CurrencyWidgetShow StarsIAPScreen::counterOptions() {
    return {.lockButton = true, .replacement = "icon-star.png"};
}

void StarsIAPScreen::moveOut(Callback onEnded) {
    // Comes first, so that a late answer cannot change rows that are sliding out. The slide runs
    // in another scope and is not touched by the clear.
    stopListening();
    ShopScreen::moveOut(std::move(onEnded));
}

void StarsIAPScreen::stopListening() {
    hearing.clear();
}

void StarsIAPScreen::onShown(const Callback& showCallback) {
    ShopScreen::onShown(showCallback);
    if (purchasesInfoAnimation)
        purchasesInfoAnim(true);
}

void StarsIAPScreen::purchasesInfoAnim(bool grows) {
    if (!screenShown())
        return;
    // The change is relative to the present scale, which need not be 1: from 0.9 the line waits
    // 2000, grows to 1.05, then goes back to 0.9 without a wait. Each step starts the opposite one
    // when it ends, until the screen is no longer shown or `pulse` is cleared.
    pulse.transition(*adsLine, {.scale = adsLine->xScale + (grows ? pulseGrowth : -pulseGrowth),
                                .time = pulseTime,
                                .delay = grows ? pulseWait : 0,
                                .ease = Ease::outBack,
                                .onComplete = [this, grows] { purchasesInfoAnim(!grows); }});
}

void StarsIAPScreen::onClosed() {
    pulse.clear();
    ShopScreen::onClosed();
}

} // namespace tombrelle
