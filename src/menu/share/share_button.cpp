/*
 * Builds a round button from a screenshot, and on a tap puts that screenshot and the previous
 * score into a picture file for the system's share sheet. The tap runs share(), which opens the
 * dialog a moment later; openShareDialog() first has saveShareImage() write the file, then picks a
 * route by operating system. Both mobile routes lead to countShare(), on iOS only when an activity
 * is reported. The pulse runs in a scope of its own, apart from the sharing.
 */
#include "menu/share/share_button.hpp"

#include "core/build_settings.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/language/texts.hpp"
#include "core/log.hpp"
#include "core/properties/menu.hpp"
#include "core/util/strings.hpp"
#include "engine/display/shapes.hpp"
#include "menu/menu_needs.hpp"
#include "platform/dialogs.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/screenshot_capturer.hpp"

namespace tombrelle {

namespace {

constexpr double startScale = 0.8;
constexpr Size screenshotSize{properties::screenshotWidth, properties::screenshotHeight};

// From this level on, Android lets no other app read our files.
constexpr int firstAndroidWithoutImage = 23;

} // namespace

ShareButton::ShareButton(const MenuNeeds& needs, Picture screenshot)
    : DiscButton(needs.toolkit, 0.75, {.name = "shareButton", .callback = [this] { share(); }, .notFront = true}),
      needs(needs), screenshot(std::move(screenshot)) {
    // The constructor parameter of the same name has already been moved from, so this-> is needed
    // to reach the stored picture.
    auto& thumbnail = image.add<Image>(this->screenshot, screenshotSize);
    thumbnail.setMask(toolkit.mask("mask-share.png"));
    thumbnail.setScale(background.width() / thumbnail.width());
    toolkit.addText(image, texts::menuShareButtonLabel,
                    {.y = 0.25 * background.height() + 5, .color = properties::defaultDarkColor, .anchorY = 0});
    setScale(startScale);
}

void ShareButton::animIconLoopStart() {
    // Clearing first keeps a second start from stacking two pulses. As beat is separate from
    // scope, a pending share is left alone.
    beat.clear();
    beat.after(500, [this] { pulse(beat, *this, {.to = 1, .back = startScale, .time = 500}); });
}

void ShareButton::animIconLoopStop() {
    beat.clear();
    // The pulse may have been cut off anywhere between 0.8 and 1, so the scale is led back to its
    // resting value.
    beat.transition(*this, {.scale = startScale});
}

void ShareButton::share() {
    // Button::click() has already locked the buttons when this callback runs, so the switch comes
    // after the lock.
    toolkit.switchButtons(true);
    scope.after(1, [this] { openShareDialog(); });
}

// Gives nothing when the file cannot be written, and the share then goes on without a picture. The
// card is centred on the origin, so its 640 units run from -320 to 320, and the text at -288 sits
// 32 inside the top edge.
std::optional<std::filesystem::path> ShareButton::saveShareImage() const {
    constexpr Size cardSize{640, 640};
    constexpr double screenshotY = -31;
    Group card;
    card.insert(toolkit.img("share-graphic.png", cardSize));
    card.add<Rectangle>(screenshotSize, properties::defaultDarkColor).y = screenshotY;
    card.add<Image>(screenshot, screenshotSize).y = screenshotY;
    LanguageText boast = toolkit.language[texts::menuShareButtonScreenShotText];
    boast.text += " " + std::to_string(needs.player.getPreviousScore());
    toolkit.addText(card, boast, {.y = -288, .width = 600, .align = Align::center});

    const std::filesystem::path file = needs.capturer.currentFile().parent_path() / properties::screenshotFilename;
    Camera& camera = toolkit.engine.camera;
    if (camera.saveJpeg(camera.capture(card, Bounds::around({}, cardSize)), file, properties::defaultDarkColor, 1))
        return file;
    log::error("The share image cannot be written to {}", file.string());
    return std::nullopt;
}

// On Android the API level decides about the picture: 22 sends it, 23 does not, and an empty level
// compares as lower, so it sends it too.
void ShareButton::openShareDialog() {
    const std::optional<std::filesystem::path> picture = saveShareImage();
    const std::string text =
        replaceAll(toolkit.language.text(texts::shareText), "[score]", std::to_string(needs.player.getPreviousScore()));

    if (needs.device.isIOS()) {
        const auto& excluded = properties::activityPopupExludedActivities;
        needs.dialogs.showShareSheet({.text = text + needs.settings.STORE_LINK,
                                      .image = picture,
                                      .excludedActivities = {excluded.begin(), excluded.end()},
                                      .onClosed = scope.guard([this](const std::optional<std::string>& activity) {
                                          // Without an activity nothing was sent, so the share is
                                          // neither reported nor counted.
                                          if (!activity)
                                              return;
                                          events.dispatch(eventTypeGAShareEvent, {.service = *activity});
                                          countShare();
                                      })});
    } else if (needs.device.isAndroid()) {
        // Android does not tell whether anything was sent, so the player gets the benefit of the doubt.
        needs.dialogs.showShareSheet(
            {.text = text,
             .url = needs.settings.STORE_LINK,
             .image = needs.device.androidApiLevel < firstAndroidWithoutImage ? picture : std::nullopt,
             .onClosed = scope.guard([this](const auto&) { countShare(); })});
    } else {
        needs.alerts().tell(texts::nativeAlertShareTitle, texts::nativeAlertShareNoOptionText,
                            scope.guard([this] { toolkit.switchButtons(true); }));
    }
}

void ShareButton::countShare() {
    events.dispatch(eventTypeScreenShotShared);
    events.dispatch(eventTypeUpdateStatisticButton);
}

} // namespace tombrelle
