/*
 * Builds a shop row from the player's level and, when an upgrade is bought, changes it in place.
 * The level is not stored here but read from the player through level(), so upgrade() takes the
 * price at the old level, raises the level, and only then redraws text, icon, pip and price.
 * Payment is left to the callback, which runs between the rise and the redrawing.
 */
#include "collection/powerups/powerup_button.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "core/properties/shops.hpp"
#include "core/util/strings.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double nameY = -34;
constexpr double descriptionY = 3;
constexpr double pipsY = 38;

constexpr std::string_view pipFrame = "icon-unlock-character.png";
constexpr double pipScale = 0.6;
constexpr double pipGap = 8;
constexpr Shade emptyPip{.brightness = properties::unfiledBarsDarkHSBColorBrightness};

// "SLOW MOTION" becomes "SlowMotion", and "PLUIE D'ÉTOILES" "PluieDétoiles".
std::string analyticsName(std::string_view displayName) {
    return lettersAndDigits(camelCase(displayName));
}

} // namespace

PowerupButton::PowerupButton(Toolkit& toolkit, int number, Player& player, const PowerupDefinition& powerup,
                             Callbacks callbacks)
    : ShopRow(toolkit, number, properties::powerupButtonRowHeight), player(player), powerup(powerup),
      callbacks(std::move(callbacks)), description(addLine("", toolkit.language.powerup(powerup.id).descriptionFontSize,
                                                           descriptionY, shades::menuDark)) {
    // The description is a reference, so its line is made empty in the initialiser list, and
    // describeLevel() fills it in.
    const PowerupText& words = toolkit.language.powerup(powerup.id);
    addLine(words.name, words.fontSize, nameY, shades::menu);
    describeLevel();
    icon = addLevelIcon();
    addPips();
    if (level() < powerup.topLevel())
        generateUpgradeButton();
    else
        addCheckMark();
}

int PowerupButton::level() const {
    return player.powerupLevel(powerup.id);
}

void PowerupButton::generateUpgradeButton() {
    const std::string buttonName = "upgradeButton" + std::to_string(static_cast<int>(powerup.id));
    addPriceButton(buttonName, PriceButton::Unit::stars, [this] { upgrade(); });
    // The entry at the current level is the price of the next one: at level 2, entry 2 is charged.
    // at() throws for a level past the list.
    priceButton->setPrice(std::to_string(powerup.pricesList.at(level())));
}

void PowerupButton::addPips() {
    const double pipWidth = toolkit.frame(pipFrame).size.width * pipScale;
    for (int pip = 0; pip < powerup.topLevel(); ++pip) {
        const double pipX = wordsLeft() + pipWidth / 2 + pip * (pipWidth + pipGap);
        Image& image = toolkit.addImage(*this, pipFrame, {.x = pipX, .y = pipsY, .scale = pipScale});
        // At level 2, pips 0 and 1 are lit. The handles are kept so that lightPip() can recolour
        // one later.
        pips.emplace_back(colors.add(image, pip < level() ? shades::menu : emptyPip));
    }
}

// A locked power-up shows its first icon, dimmed.
Image& PowerupButton::addLevelIcon() {
    return addIcon(powerup.iconName + std::to_string(std::max(level(), 1)) + ".png",
                   level() == 0 ? shades::menuDark : shades::menu);
}

void PowerupButton::describeLevel() {
    const PowerupText& words = toolkit.language.powerup(powerup.id);
    LanguageText entry{.text = words.description};
    if (level() == 0)
        entry = toolkit.language[texts::powerupUnlockText];
    else if (level() == powerup.topLevel())
        entry = toolkit.language[texts::powerupFullyUpgraded];
    // A text without a size of its own takes the description's.
    setLine(description, entry.text, entry.fontSize.value_or(words.descriptionFontSize));
}

void PowerupButton::upgrade() {
    // Read before the level rises, or the player would be charged for the level after.
    const int price = powerup.pricesList.at(level());
    // A player short of stars leaves before the buttons go off or the level changes.
    if (player.getValue(keys::currencyCounter) < price) {
        callbacks.onShortOfStars();
        return;
    }

    toolkit.switchButtons(false);
    events.dispatch(eventTypeSoundPowerupUpgraded);
    ++player.editValue(keys::powerupsUnlockedData)[powerup.id];
    events.dispatch(eventTypeGAPowerupUnlocked,
                    {.level = level(), .powerup = analyticsName(toolkit.language.powerup(powerup.id).name)});
    callbacks.upgradeCallback(price);

    describeLevel();
    changeIcon();
    lightPip();
    // Asked at the raised level: no price means there is nothing more to buy, and the button gives
    // way to the check mark.
    if (const std::optional<int> nextPrice = powerup.nextPrice(level()))
        priceButton->setPrice(std::to_string(*nextPrice));
    else
        stampCheckMark();
}

void PowerupButton::changeIcon() {
    constexpr double fadeTime = 500;
    // The handle is copied because icon already names the new picture when this fade ends.
    scope.transition(*icon, {.alpha = 0, .time = fadeTime, .onComplete = [old = icon]() mutable { old.remove(); }});

    icon = addLevelIcon();
    icon->alpha = 0;
    scope.transition(*icon, {.alpha = 1, .time = fadeTime});
    if (powerup.id != PowerupId::powerupSpawnChance)
        scope.transition(*icon, {.rotation = 360, .time = 1000, .ease = Ease::outElastic});
}

void PowerupButton::lightPip() {
    // The level is already raised: going from 2 to 3 lights pip 2. At level 0 the index would fall
    // below the first pip, so this must not run before the rise.
    const Image& pip = colors.add(*pips.at(level() - 1), shades::menu);
    Image& echo = toolkit.addImage(*this, pipFrame, {.x = pip.x, .y = pip.y, .scale = pipScale});
    colors.add(echo, shades::menu);
    scope.transition(echo, {.scale = 2, .alpha = 0, .time = 250, .onComplete = [&echo] { echo.removeSelf(); }});
}

void PowerupButton::stampCheckMark() {
    constexpr double buttonFadeTime = 300;
    constexpr double fallTime = 1000;
    constexpr double untilChime = 1100;
    fadeOutPriceButton(buttonFadeTime);

    Image& mark = addCheckMark();
    mark.setScale(10);
    // Invisible at first, since the mark waits at ten times its size until the button has faded.
    mark.alpha = 0;
    scope.transition(mark, {.alpha = 1, .time = fallTime, .delay = buttonFadeTime, .ease = Ease::inCirc});
    scope.transition(mark, {.scale = 1, .time = fallTime, .delay = buttonFadeTime, .ease = Ease::outBounce});
    // The fall runs from 300 to 1300, so the chime sounds 200 before its end.
    scope.after(untilChime, [this] { events.dispatch(eventTypeSoundComplete3); });
}

} // namespace tombrelle
