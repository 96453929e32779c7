#include "collection/characters/draw/character_unlock_widget.hpp"

#include "core/properties/economy.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

CharacterUnlockWidget::CharacterUnlockWidget(const DrawNeeds& needs, Callback showCallback, DrawOptions options)
    : GoodNewsButton(needs.toolkit, 0.75, {.name = "characterUnlockButton"}) {
    constexpr Color dark = properties::defaultDarkColor;
    toolkit.addText(image, texts::characterUnlockWidgetWinCharacterLabelPart1,
                    {.y = -72, .color = dark, .maxWidth = 90});
    toolkit.addText(image, texts::characterUnlockWidgetWinCharacterLabelPart2,
                    {.y = -47, .color = dark, .maxWidth = 140});
    const Text& price = toolkit.addText(image, std::to_string(properties::currencyCharacterUnlockAmount),
                                        {.x = -14, .y = 68, .fontSize = 30, .color = dark});
    toolkit.addImage(image, "icon-new-arrow.png", {.y = 8, .scale = 0.8, .color = dark});
    toolkit.addImage(image, "icon-star.png",
                     {.x = price.x + price.width() / 2 + 2, .y = price.y, .scale = 0.55, .color = dark, .anchorX = 0});

    setCallback([needs, showCallback = std::move(showCallback), options = std::move(options)] {
        if (!canBuyDraw(needs.player))
            return;
        showCallback();
        openCharacterDraw(needs, options);
    });
}

void CharacterUnlockWidget::animate() {
    pulsing.clear();
    pulse(pulsing, *this, {.to = 1.2, .back = 0.8, .time = 250, .ease = Ease::outSine, .easeBack = Ease::inSine});
}

void CharacterUnlockWidget::stopAnimation() {
    pulsing.clear();
    setScale(1);
}

} // namespace tombrelle
