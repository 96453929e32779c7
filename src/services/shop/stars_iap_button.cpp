/*
 * Builds the row of one product and keeps its price button or tick in step with ownership. A
 * description is what marks the row that doubles the stars: only such a row gets edge lines,
 * checks the player's doubleStars and listens for the refresh that turns the button into a tick. A
 * press just sends eventTypeIapBuy and leaves the row as it is.
 */
#include "services/shop/stars_iap_button.hpp"

#include "core/events/purchase_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/shops.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr double amountSize = 49;
constexpr double amountSizeAboveLine = 40;
constexpr double descriptionSize = 24;
constexpr double bonusSize = 49;
constexpr double bonusGap = 14;
constexpr double amountAboveLineY = -14;
constexpr double descriptionY = 24;
constexpr double edgeLineHeight = 2;
constexpr double tickTime = 300;

} // namespace

StarsIAPButton::StarsIAPButton(Toolkit& toolkit, int number, const Player& player, StarsRowData rowData)
    : ShopRow(toolkit, number, properties::starsIAPButtonRowHeight), data(std::move(rowData)), number(number) {
    if (data.description)
        addEdgeLines();
    addIcon(data.iconName, shades::menu);
    addWords();

    const bool isOwned = data.description && player.getValue(keys::doubleStars);
    if (isOwned) {
        generateTick();
        return;
    }
    generateBuyButton();
    if (data.description)
        scope.listen(eventTypeDoubleStarsRefresh, [this] { generateTick(); });
}

void StarsIAPButton::addEdgeLines() {
    // With a row 120 high this is 59, so each line, 2 high, lies just inside the row, from 58 to
    // 60.
    const double edge = (properties::starsIAPButtonRowHeight - edgeLineHeight) / 2;
    for (const double lineY : {-edge, edge}) {
        auto& line = add<Rectangle>(Size{toolkit.screen.width, edgeLineHeight}, properties::defaultDarkColor);
        line.y = lineY;
        colors.add(line, shades::menuDark);
    }
}

void StarsIAPButton::addWords() {
    const double fallbackSize = data.description ? amountSizeAboveLine : amountSize;
    Text& amount = addLine(data.gainAmount.text, data.gainAmount.fontSize.value_or(fallbackSize),
                           data.description ? amountAboveLineY : 0, shades::menu);
    if (data.description)
        addLine(data.description->text, data.description->fontSize.value_or(descriptionSize), descriptionY,
                shades::menuDark);
    if (data.saveValue.empty())
        return;
    // Placed after addLine has fitted the amount, hence the scaled width: an amount at -200 that
    // is 90 wide puts the bonus at -96.
    Text& bonus = toolkit.addText(
        *this, data.saveValue, {.x = amount.x + amount.scaledWidth() + bonusGap, .fontSize = bonusSize, .anchorX = 0});
    colors.add(bonus, shades::menuDark);
}

void StarsIAPButton::generateBuyButton() {
    // The event reads `data` at the press, so it carries the price set last and not the one the
    // button was built with.
    addPriceButton("buyButton" + std::to_string(number), PriceButton::Unit::money,
                   [this] { events.dispatch(eventTypeIapBuy, {.type = data.iapId, .price = data.iapCost}); });
    priceButton->setPrice(data.iapCost);
}

void StarsIAPButton::setPrice(std::string price) {
    data.iapCost = std::move(price);
    if (priceButton)
        priceButton->setPrice(data.iapCost);
}

void StarsIAPButton::generateTick() {
    scope.unlisten(eventTypeDoubleStarsRefresh);
    // A row ticked already keeps its tick. Without a price button, as for a product owned from the
    // start, the new tick shows at once; otherwise it fades in while the button fades out.
    if (tick)
        return;
    tick = addCheckMark();
    if (!priceButton)
        return;
    tick->alpha = 0;
    scope.transition(*tick, {.alpha = 1, .time = tickTime});
    fadeOutPriceButton(tickTime);
}

} // namespace tombrelle
