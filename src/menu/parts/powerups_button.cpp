/*
 * Puts one of two signs on the disc: a box with a label, together with a pulse, while the
 * power-ups are news, or else a badge if one is affordable. A refresh first takes back the earlier
 * announcement and then chooses from the player's values, so repeated calls don't pile up boxes.
 */
#include "menu/parts/powerups_button.hpp"

#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/info_box.hpp"

namespace tombrelle {

PowerupsButton::PowerupsButton(Toolkit& toolkit, const Player& player, RecolorList& colors, Callback callback)
    : DiscButton(toolkit, 0.4, {.name = "powerupsButton", .callback = std::move(callback)}), player(player),
      colors(colors) {
    toolkit.addImage(image, "icon-powerups.png", {.y = 2, .color = properties::defaultDarkColor});
    const ImageStyle corner{.x = 0.35 * disc.scaledWidth(), .y = 0.3 * disc.scaledHeight()};
    badge = colors.add(toolkit.addImage(image, "icon-attention.png", corner), shades::accentBorder);
}

void PowerupsButton::refreshPowerupButtonIcons() {
    stopAnnouncing();
    const bool isNews = player.getValue(keys::powerupsJustEnabled);
    badge->isVisible = !isNews && player.canAffordPowerup();
    if (isNews)
        announce();
}

void PowerupsButton::announce() {
    newBox = image.add<Group>();
    newBox->y = background.height() / 2;
    Text& label =
        toolkit.addText(*newBox, texts::mainMenuPowerupsNewLabel, {.fontSize = 24, .color = Color::grey(0.161)});
    const InfoBoxOptions size{.width = 1.2 * label.width(), .height = 1.2 * label.height()};
    // The box takes its size from the label, so it is added second and then sent behind the text.
    colors.add(newBox->add<InfoBox>(toolkit, size), shades::accent).toBack();
    pulse(bounce, *this, {.to = 1.2, .time = 500});
}

void PowerupsButton::stopAnnouncing() {
    bounce.clear();
    // A pulse stopped midway could leave the button larger than normal.
    setScale(1);
    // The handle is emptied before the box shrinks, so a new announcement can fill it at once. The
    // shrinking runs on scope, since clearing bounce would cut it off.
    if (Group* box = std::exchange(newBox, {}).get())
        scope.transition(*box,
                         {.scale = properties::tinyScale, .time = 100, .onComplete = [box] { box->removeSelf(); }});
}

} // namespace tombrelle
