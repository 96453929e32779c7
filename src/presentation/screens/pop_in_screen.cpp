/*
 * Animates a panel's scale and alpha together as the entrance and exit that the popup's show and
 * hide ask for. The scale also tells moveIn whether there is anything left to animate.
 */
#include "presentation/screens/pop_in_screen.hpp"

#include "core/properties/interface.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

Motion pop(double scale, double alpha, Callback onEnded) {
    return {.scale = scale,
            .alpha = alpha,
            .time = properties::settingsScreenShowHideTransTime,
            .ease = Ease::outBack,
            .onComplete = std::move(onEnded)};
}

} // namespace

PopInScreen::PopInScreen(Toolkit& toolkit, PopupStyle::Sounds sounds, PopupStyle::HideCallback hideCallback,
                         Ease overlayEase)
    : PopupScreen(toolkit, {},
                  {.overlay = PopupStyle::Overlay::closesOnTouch,
                   .overlayEase = overlayEase,
                   .sounds = sounds,
                   .hideCallback = hideCallback}) {
    moveTo(toolkit.screen.center);
    setScale(properties::tinyScale);
    alpha = 0;
    // Takes the touches on the panel, which would otherwise reach the overlay behind it and close
    // the screen.
    scope.onTouch(*this, [](const Touch&) { return true; });
}

void PopInScreen::showInstantly(Callback showCallback, Callback hideCallback) {
    // This is the alpha at which the fade in show ends, so the overlay does not visibly change.
    darkOverlay->alpha = PopupStyle{}.overlayAlpha;
    setScale(1);
    alpha = 1;
    show(std::move(showCallback), std::move(hideCallback));
}

void PopInScreen::moveIn(Callback onEnded) {
    // True after showInstantly, which sets the scale to 1 before it calls show. After a handOver
    // the panel is tiny again, so comeBack animates it.
    const bool isInPlace = xScale == 1;
    if (isInPlace)
        onEnded();
    else
        scope.transition(*this, pop(1, 1, std::move(onEnded)));
}

void PopInScreen::moveOut(Callback onEnded) {
    scope.transition(*this, pop(properties::tinyScale, 0, std::move(onEnded)));
}

} // namespace tombrelle
