/*
 * Builds the settings panel from top to bottom and carries out what its controls ask for.
 * addToggles, addLinkRows and addBox take a top edge and return the bottom of what they placed,
 * which the constructor passes on with a gap. A toggle writes the profile before it sends its
 * sound events, while the shop and the restoring of purchases switch the buttons off first. The
 * last three methods keep the shared menu state in step as the panel comes and goes.
 */
#include "menu/settings/settings_screen.hpp"

#include "core/events/menu_events.hpp"
#include "core/events/purchase_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/language/texts.hpp"
#include "core/social_pages.hpp"
#include "engine/display/shapes.hpp"
#include "menu/menu_needs.hpp"
#include "menu/prompts/rate_prompt.hpp"
#include "presentation/buttons/button.hpp"
#include "presentation/widgets/info_box.hpp"

namespace tombrelle {

namespace {

constexpr Size panelSize{320, 592};
constexpr Size boxSize{260, 32};
constexpr Color dark = properties::defaultDarkColor;

void openPublisherPage(const MenuNeeds& needs, SocialService service) {
    needs.socialPages.socialPluginOpen(service, publisherPage);
}

} // namespace

SettingsScreen::SettingsScreen(const MenuNeeds& needs)
    : PopInScreen(needs.toolkit, PopupStyle::Sounds::swoosh, PopupStyle::HideCallback::whenHideStarts), needs(needs),
      colors(needs.toolkit) {
    name = "settingsScreen";
    // Moves up by half the banner's height, so a banner room of 100 lifts the panel by 50.
    y -= toolkit.bannerRoom.height() / 2;
    const Bounds panel = colors.add(add<Rectangle>(panelSize), shades::menu).boundsInParent();

    addCloseControl({panel.xMax - 10, panel.yMin + 10});

    const Text& title =
        toolkit.addText(*this, texts::settingsLabel, {.y = panel.yMin + 35, .color = dark, .anchorY = 0});
    double bottom = addToggles(title.boundsInParent().yMax + 20);
    bottom = addLinkRows(bottom + 30);
    bottom = addBox(bottom + 20, "removeAdsButton", texts::settingsRemoveAds, 0.7, [this] { removeAds(); });
    addBox(bottom + 10, "restoreButton", texts::settingsRestoreIAP, 0.8, [this] { restorePurchases(); });

    // The panel and the box labels take their colour from shades::menu, which may change while the
    // screen is open.
    scope.listen(eventTypeRecolorChallengeWidget, [this] { colors.repaint(); });
}

void SettingsScreen::addCloseControl(Point corner) {
    auto& control = add<Group>();
    control.name = "closeButton";
    const Image& cross = toolkit.addImage(control, "button-close.png", {.color = dark, .alpha = 0.3});
    // Invisible, it takes touches around the small cross as well.
    control.add<Circle>(60, Color::transparent());
    // Half the cross's size to the left and down keeps it inside the corner: a cross of 40 by 40
    // shifts by -20 and 20.
    control.moveTo(corner + Point{-cross.width(), cross.height()} / 2.0);
    scope.onTouch(control, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended)
            close();
        return true;
    });
}

double SettingsScreen::addToggles(double top) {
    Image& sound = addToggle("sound", keys::sound, [this](bool on) {
        if (on)
            events.dispatch(enableSounds);
        else
            events.dispatch(eventTypeFadeOutSound);
    });
    Image& music = addToggle("music", keys::music, [this](bool on) {
        if (on) {
            events.dispatch(enableMusic);
            events.dispatch(eventTypePlayMusic);
        } else {
            events.dispatch(eventTypeStopMusic);
        }
    });
    // The toggles mirror each other about the middle. A picture 80 wide puts their centres at -44
    // and 44, which leaves a gap of 8. The parent groups are moved, so the touch rectangles go
    // along with the pictures.
    const Point place{4 + music.width() / 2, top + music.height() / 2};
    sound.parent()->moveTo({-place.x, place.y});
    music.parent()->moveTo(place);
    // Measured by the picture and not by the touch rectangle, which is 100 high whatever the
    // picture's size.
    return top + music.height();
}

// A toggle is no button: it answers at once when the finger goes down, however quickly it is pressed again.
Image& SettingsScreen::addToggle(const std::string& kind, const ProfileKey<bool>& key,
                                 std::function<void(bool on)> onSwitched) {
    // Reads the profile at the time of the call, giving a name such as button-sound-on.png. The
    // key is held by reference here and in the touch handler, so it must outlive the toggle.
    const auto face = [this, kind, &key] {
        return toolkit.frame("button-" + kind + (needs.player.getValue(key) ? "-on" : "-off") + ".png");
    };
    auto& toggle = add<Group>();
    toggle.name = kind + "Toggle";
    toggle.add<Rectangle>(Size{75, 100}, Color::transparent());
    auto& picture = toggle.add<Image>(face());
    picture.setFillColor(dark);
    scope.onTouch(toggle, [this, &key, &picture, face, onSwitched = std::move(onSwitched)](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
            // The value has to be flipped first, because the picture and the callback both read it
            // afterwards.
            needs.player.setValue(key, !needs.player.getValue(key));
            picture.setPicture(face());
            onSwitched(needs.player.getValue(key));
        }
        return true;
    });
    return picture;
}

double SettingsScreen::addLinkRows(double top) {
    const std::array rows{
        &addLinkRow("rateButton", "icon-star.png", texts::settingsRateLabel, 20,
                    [this] { needs.dialogs.showRatePopup(ownStorePage(needs.settings)); }),
        &addLinkRow("likeButton", "icon-facebook.png", texts::settingsLikeLabel, 35, [this] { like(); }),
        &addLinkRow("followButton", "icon-twitter.png", texts::settingsFollowLabel, 20,
                    [this] { openPublisherPage(needs, SocialService::twitter); })};

    // The icons stand on one line, and the widest row is centred. The gaps are between what is seen of the rows.
    constexpr Size touchSize{230, 60};
    constexpr double rowGap = 10;
    // Finds the shift that centres the row reaching furthest right. With centres at 70, 90 and 80
    // it becomes -90, and the other rows share it, so their icons line up. Touch areas are added
    // in the later loop, as they could widen the bounds measured here.
    double left = 0;
    for (const Button* row : rows)
        left = std::min(left, -row->localBounds().center().x);
    for (Button* row : rows) {
        const Bounds seen = row->image.localBounds();
        // The centre lies at 230 / 2 - 25 = 90, so the area runs from -25 to 205 and covers the
        // icon at the origin and the label to its right.
        row->addTouchArea(touchSize).x = touchSize.width / 2 - 25;
        // Subtracting yMin puts the visible top edge at top: with yMin -20 and top 100 the row
        // goes to 120.
        row->moveTo({left, top - seen.yMin});
        top += seen.height() + rowGap;
    }
    // Takes back the gap that was added after the last row.
    return top - rowGap;
}

Button& SettingsScreen::addLinkRow(std::string name, std::string_view icon, TextKey label, double labelGap,
                                   Callback action) {
    auto& row =
        add<Button>(toolkit, ButtonOptions{.name = std::move(name), .callback = std::move(action), .notFront = true});
    const Image& symbol = toolkit.addImage(row.image, icon, {.color = dark});
    toolkit.addText(row.image, label, {.x = symbol.width() / 2 + labelGap, .color = dark, .anchorX = 0});
    return row;
}

double SettingsScreen::addBox(double top, std::string name, TextKey label, double textShare, Callback action) {
    auto& box =
        add<Button>(toolkit, ButtonOptions{.name = std::move(name), .callback = std::move(action), .notFront = true});
    box.image.add<InfoBox>(toolkit, InfoBoxOptions{.width = boxSize.width, .height = boxSize.height, .color = dark});
    // The limit is a share of the bar, or of the text where that is wider.
    Text& text = colors.add(toolkit.addText(box.image, label, {}), shades::menu);
    // With a share of 0.7 the limit is 182, so a text 200 wide is scaled by 0.91. A text 300 wide
    // exceeds the bar of 260, so its limit is 210 and its scale 0.7.
    const double limit = textShare * std::max(boxSize.width, text.width());
    if (text.width() > limit)
        text.setScale(limit / text.width());
    box.y = top + boxSize.height / 2;
    return top + boxSize.height;
}

void SettingsScreen::like() {
    needs.links.likePublisherPage();
}

void SettingsScreen::removeAds() {
    if (trans())
        return;
    // An earlier restorePurchases may have left this set.
    needs.serviceFlags.androidRestoringPurchases = false;
    toolkit.switchButtons(false);
    events.dispatch(eventTypeMenuMoveOut);
    // The menu slides back in below while this panel pops up again over its dark overlay.
    handOver([this] {
        // comeBack() lets the shop return to this panel. The first callback is left empty, and the
        // second brings the menu in when the shop hides.
        needs.links.addRemoveAdsShop(comeBack()).show({}, scope.guard([this] {
            events.dispatch(eventTypeMenuMoveIn);
        }));
    });
}

void SettingsScreen::restorePurchases() {
    // Returns before the flag and the buttons are touched, so the panel stays usable after the
    // message.
    if (needs.device.isSimulator) {
        needs.alerts().tell(texts::nativeAlertInfoTitle, texts::natvieAlertIAPTransactionRestoreText);
        return;
    }
    needs.serviceFlags.androidRestoringPurchases = needs.device.isAndroid();
    toolkit.switchButtons(false);
    events.dispatch(eventTypeRestoreIAP);
}

// The menu marks itself as shown when it moves back in after the shop, but we are still in front of it.
void SettingsScreen::moveIn(Callback onEnded) {
    needs.menuFlags.mainMenuShown = false;
    PopInScreen::moveIn(std::move(onEnded));
}

void SettingsScreen::onClosing() {
    // Keeps the restore flag from outlasting the panel.
    needs.serviceFlags.androidRestoringPurchases = false;
    events.dispatch(eventTypeButtonPressed);
}

// Once the closing callback has run and the panel is gone.
void SettingsScreen::finalize() {
    // Sent before the base class finishes, so nothing here uses the screen after that.
    events.dispatch(eventTypeMenuShownState, {.state = true});
    PopInScreen::finalize();
}

} // namespace tombrelle
