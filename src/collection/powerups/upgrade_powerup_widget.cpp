/*
 * Builds the button from an icon and two labels, and passes a tap on to three callbacks in a fixed
 * order: the slide-out, then the button's removal, then the shop.
 */
#include "collection/powerups/upgrade_powerup_widget.hpp"

#include "core/language/texts.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

UpgradePowerupWidget::UpgradePowerupWidget(Toolkit& toolkit, Callbacks callbacks)
    : GoodNewsButton(toolkit, 0.6, {.name = "upgradePowerupButton"}) {
    constexpr Color dark = properties::defaultDarkColor;
    constexpr double fontSize = 28;
    toolkit.addImage(image, "icon-powerups.png", {.y = -36, .color = dark});
    toolkit.addText(image, texts::upgradeWidgetLabel1, {.y = 13, .fontSize = fontSize, .color = dark, .maxWidth = 130});
    toolkit.addText(image, texts::upgradeWidgetLabel2, {.y = 41, .fontSize = fontSize, .color = dark, .maxWidth = 100});

    // The continuation removes the widget, so it owns all that it needs.
    setCallback([callbacks = std::move(callbacks)] {
        // A second copy is taken here, because the outer one belongs to the button and can go with
        // it before openShop is called.
        callbacks.showCallback([callbacks] {
            callbacks.removeButtonFnc();
            callbacks.openShop();
        });
    });
}

} // namespace tombrelle
