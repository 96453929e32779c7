/*
 * Draws the revive button as a stack of images and empties its heart over a given time. The
 * constructor lays a dark disc under a coloured one, adds the heart, outline and price plate, and
 * keeps pointers to the coloured disc and the heart. Later, drain puts masks on those two, so that
 * the sinking heart uncovers the dark disc beneath.
 */
#include "gameplay/revive/revive_button.hpp"

#include "core/properties/revive.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

using properties::defaultDarkColor;

// Both discs share this scale, so the coloured one covers the dark one until drain cuts a hole in
// it.
constexpr double discScale = 0.9;

// The heights of the heart and of the disc that the two masks are drawn for.
constexpr double heartHeightInMask = 234;
constexpr double discHeightInMask = 406;

} // namespace

ReviveButton::ReviveButton(Toolkit& toolkit, RevivePayment payment, Callback onPressed)
    : Button(toolkit, {.name = "reviveButton", .callback = std::move(onPressed), .notFront = true}) {
    const Theme& theme = toolkit.theme;
    const Color discColor = theme.accentColor(properties::menuHSBColorBrightness);
    const Color outlineColor = theme.accentColor(properties::reviveOutlineColorBrightness);
    const Color heartColor = theme.accentColor(properties::reviveHeartColorBrightness);

    toolkit.addImage(image, "circle-1.png", {.scale = discScale, .color = defaultDarkColor});
    disc = &toolkit.addImage(image, "circle-1.png", {.scale = discScale, .color = discColor});
    heart = &toolkit.addImage(image, "icon-revive.png", {.y = -4, .scale = 1.25, .color = heartColor});
    toolkit.addImage(image, "button-circle-outline.png", {.color = outlineColor})
        .setSize(disc->boundsInParent().size());
    if (payment == RevivePayment::video)
        toolkit.addImage(image, "icon-video.png", {.y = -12, .scale = 0.95, .color = discColor});
    addPrice(payment, disc->scaledHeight() / 2);
}

void ReviveButton::addPrice(RevivePayment payment, double plateY) {
    toolkit.addImage(image, "button-small.png", {.y = plateY, .scale = 0.75, .color = toolkit.theme.menuColor()});
    const double labelY = plateY + 2;
    if (payment == RevivePayment::video) {
        const std::string& language = toolkit.language.languageName();
        const double fontSize = language == "pl" || language == "fr" ? 36 : 40;
        toolkit.addText(image, texts::rewardVideoWidgetTextLabel2,
                        {.x = 2, .y = labelY, .fontSize = fontSize, .color = defaultDarkColor});
        return;
    }
    const Text& price = toolkit.addText(image, std::to_string(properties::starsReviveCost),
                                        {.x = -14, .y = labelY, .fontSize = 45, .color = defaultDarkColor});
    // The star starts 2 units to the right of the measured text, so a price with more digits
    // pushes it along instead of running into it.
    toolkit.addImage(
        image, "icon-star.png",
        {.x = price.boundsInParent().xMax + 2, .y = labelY - 3, .scale = 0.8, .color = defaultDarkColor, .anchorX = 0});
}

void ReviveButton::drain(Scope& countdown, double time, Callback onDrained) {
    // A heart-shaped hole in the disc lets the dark show where the heart has gone.
    disc->setMask(toolkit.mask("mask-revive-heart.png"));
    // The mask is drawn for a disc 406 high, so a disc of height 203 would get a mask scale of
    // 0.5.
    disc->maskScaleX = disc->maskScaleY = disc->height() / discHeightInMask;
    disc->maskX = -2;
    disc->maskY = -6;

    heart->setMask(toolkit.mask("mask-revive.png"));
    heart->maskScaleY = heart->height() / heartHeightInMask;
    // The mask slides down by one full heart height, so the heart is empty when onDrained runs.
    // Clearing the countdown scope earlier stops the slide, and with it the callback.
    countdown.transition(*heart, {.maskY = heart->height(), .time = time, .onComplete = std::move(onDrained)});
}

} // namespace tombrelle
