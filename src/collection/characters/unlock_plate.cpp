/*
 * Draws the button that sells a draw and keeps its look in step with the balance. Two star events
 * and a change of colours all end in `refresh`, which works out the whole look from the player and
 * the current colours. The player is held by reference and must outlive the plate, while the
 * colours are a copy.
 */
#include "collection/characters/unlock_plate.hpp"

#include "collection/characters/draw/draw_purchase.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/economy.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {
namespace {

constexpr Color ink = Color::grey(0.16);
constexpr double labelWidth = 196;

} // namespace

UnlockPlate::UnlockPlate(Toolkit& toolkit, const Player& player, const ChooserColors& colors, ButtonOptions options)
    : PlateButton(toolkit, "button-small.png", std::move(options)), player(player), colors(colors),
      label(toolkit.addText(*this, texts::menuCharactersScreenWinANewArrowsText, {.y = 14, .color = ink})) {
    // Both faces get the same stretch, so the plate keeps its size when pressed.
    for (Image* plate : {&face, &pressedFace}) {
        plate->xScale = 1.3;
        plate->yScale = 1.1;
    }
    toolkit.addText(*this, std::to_string(properties::currencyCharacterUnlockAmount),
                    {.x = -9, .y = -10, .fontSize = 33, .color = ink});
    toolkit.addImage(*this, "icon-star.png", {.x = 29, .y = -11, .scale = 0.43, .color = ink});
    // Called directly and not through the listener, so building a plate never announces a
    // shortage.
    refresh();

    scope.listen(eventTypeStarsCountChanged, [this] { currencyUpdateListener(); });
    scope.listen(eventTypeAnimateUpdateCurrency, [this] { currencyUpdateListener(); });
}

void UnlockPlate::takeColors(const ChooserColors& newColors) {
    colors = newColors;
    refresh();
}

// Announces the shortage at every change that leaves too few stars, not just at the first.
void UnlockPlate::currencyUpdateListener() {
    if (!canAffordDraw(player))
        events.dispatch(characterBoughtNotEnoughCurrency);
    refresh();
}

// Changes colours and wording only; it does not itself keep a tap from arriving.
void UnlockPlate::refresh() {
    const bool isShort = !canAffordDraw(player);
    face.setFillColor(isShort ? colors.dimmed : colors.pale);
    pressedFace.setFillColor(colors.pressed);

    label.setText(toolkit.language.text(isShort ? texts::charactersScreenToUnlock
                                                : texts::menuCharactersScreenWinANewArrowsText));
    // Back to full size before fitting, or a short wording would keep the scale of a longer one
    // before it.
    label.setScale(1);
    shrinkToFit(label, labelWidth);
}

} // namespace tombrelle
