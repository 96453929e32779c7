/*
 * Lays out a button with the price of a draw and opens the draw on a tap, provided one can be
 * bought at that moment. Both ways of animating and the stop work on one scope of pulses, which
 * they clear first. The button keeps references to the toolkit, the player and the selection, so
 * these must outlive it.
 */
#include "collection/characters/draw/character_unlock_widget.hpp"

#include "core/properties/economy.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

CharacterUnlockWidget::CharacterUnlockWidget(const DrawNeeds& needs, Callback showCallback, DrawOptions options)
    : GoodNewsButton(needs.toolkit, 0.75, {.name = "characterUnlockButton"}) {
    constexpr Color dark = properties::defaultDarkColor;
    toolkit.addText(image, texts::characterUnlockWidgetWinCharacterLabelPart1,
                    {.y = -76, .color = dark, .maxWidth = 90});
    toolkit.addText(image, texts::characterUnlockWidgetWinCharacterLabelPart2,
                    {.y = -50, .color = dark, .maxWidth = 140});
    const Text& price = toolkit.addText(image, std::to_string(properties::currencyCharacterUnlockAmount),
                                        {.x = -16, .y = 72, .fontSize = 30, .color = dark});
    toolkit.addImage(image, "icon-new-arrow.png", {.x = 4, .y = 6, .scale = 0.8, .color = dark});
    // The star starts 2 units right of the number's measured edge: a price 40 wide gives -16 + 20
    // + 2 = 6.
    toolkit.addImage(
        image, "icon-star.png",
        {.x = price.x + price.width() / 2 + 2, .y = price.y - 5, .scale = 0.55, .color = dark, .anchorX = 0});

    setCallback([needs, showCallback = std::move(showCallback), options = std::move(options)] {
        // Asked at the tap and not at construction, since the profile may have changed in between.
        // A refused tap does not run `showCallback`.
        if (!canBuyDraw(needs.player))
            return;
        showCallback();
        openCharacterDraw(needs, options);
    });
}

void CharacterUnlockWidget::animate() {
    animate(false);
}

void CharacterUnlockWidget::animate(bool shrinkFirst) {
    constexpr Pulse swelling{.to = 1.2, .back = 0.8, .time = 250, .ease = Ease::outSine, .easeBack = Ease::inSine};
    constexpr Pulse shrinking{.to = 0.8, .back = 1.2, .time = 250, .ease = Ease::inSine, .easeBack = Ease::outSine};
    // The old pulse goes first, or two of them would drive the same scale.
    pulsing.clear();
    pulse(pulsing, *this, shrinkFirst ? shrinking : swelling);
}

void CharacterUnlockWidget::stopAnimation() {
    pulsing.clear();
    // The pulse may have been cut off anywhere between 0.8 and 1.2.
    setScale(1);
}

} // namespace tombrelle
