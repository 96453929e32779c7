/*
 * Builds the round button in three layers of work: a masked window with the mascot, a caption, and
 * a tap callback that opens the promoted game. The mascot is optional, so its handle stays empty
 * when the skeleton can't be loaded, and the animation calls then do nothing.
 */
#include "services/cross_promo/cross_promo_button.hpp"

#include "core/log.hpp"
#include "core/state/flags.hpp"
#include "engine/effects/skeleton.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr double discScale = 0.85;
constexpr double buttonScale = 0.8;
constexpr double windowScale = 0.7;
constexpr double skeletonScale = 0.5;
constexpr double captionWidthShare = 0.4;
constexpr double captionDropShare = 0.25;
constexpr double captionGap = 5;

} // namespace

CrossPromoButton::CrossPromoButton(Toolkit& toolkit, const PromoLinks& links, MenuFlags& menuFlags,
                                   CrossPromoOptions options)
    : DiscButton(toolkit, discScale, {.name = "crossPromoButton", .notFront = true}) {
    addMascot(options.promoData);
    addCaption();
    setScale(buttonScale);
    // The options are moved from here, so the mascot has to be added before this. The links are
    // copied into the callback, but the flags are held by reference and must outlive it.
    setCallback([links, &menuFlags, options = std::move(options)] {
        callIfSet(options.removeMe);
        menuFlags.crossPromoClicked = true;
        links.open(options.promoData.oneLink, options.promoData.appId, options.targetStore);
    });
}

void CrossPromoButton::animate() {
    if (mascot)
        mascot->animate();
}

void CrossPromoButton::stopAnimation() {
    if (mascot)
        mascot->stopAnimation();
}

// The system may empty the caches at any moment, which costs the button its mascot and no more.
void CrossPromoButton::addMascot(const PromoItem& item) {
    auto& window = image.add<Group>();
    window.setScale(windowScale);
    window.setMask(toolkit.mask("mask-share.png"));
    // On a failure the masked window stays in place without a mascot, and the rest of the button
    // is built as usual.
    try {
        mascot = window.add<Skeleton>(toolkit.engine, item.folder() / PromoItem::skeletonFile, skeletonScale);
        mascot->moveTo({item.x, item.y});
        mascot->setScale(item.scale);
    } catch (const ResourceError& error) {
        log::error("{}", error.what());
    }
}

void CrossPromoButton::addCaption() {
    Text& caption = toolkit.addText(image, texts::playText,
                                    {.color = properties::defaultDarkColor,
                                     .width = captionWidthShare * background.width(),
                                     .align = Align::center});
    // With a background 200 high and a caption 30 high this gives 50 + 15 + 5 = 70.
    caption.y = captionDropShare * background.height() + caption.height() / 2 + captionGap;
}

} // namespace tombrelle
