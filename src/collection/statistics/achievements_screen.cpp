#include "collection/statistics/achievements_screen.hpp"

#include "collection/statistics/achievement_row.hpp"
#include "core/events/menu_events.hpp"
#include "core/properties/statistics.hpp"
#include "engine/display/scroll_view.hpp"
#include "presentation/buttons/close_cross.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr PopupStyle listStyle{.overlay = PopupStyle::Overlay::swallowsTouches};
constexpr Size titleBarSize{AchievementRow::rowWidth, 100};
constexpr double titleBarY = properties::achievementScreenTopBorderDist + titleBarSize.height / 2;

// The list comes to rest half a banner above the top edge, and its window reaches further down than the room that the
// banner leaves. Scrolled to its end, the last row comes down onto that room's lower edge, so that nothing of the
// screen beneath shows between them.
ScrollViewOptions scrollOptions(const Toolkit& toolkit) {
    constexpr double margin = 10;
    const Screen& screen = toolkit.screen;
    const double banner = toolkit.bannerRoom.height();
    const Size size{screen.width, screen.height - titleBarSize.height / 2 - margin};
    const double roomEnd = screen.height - banner / 2; // from the list's top, as the window's end is
    return {.size = size,
            .topPadding = properties::achievementsScreenTopPadding,
            .bottomPadding = titleBarY + size.height - roomEnd};
}

} // namespace

// The origin is the middle of the top edge.
AchievementsScreen::AchievementsScreen(Toolkit& toolkit, std::span<const AchievementRecord> achievementsTable)
    : PopupScreen(toolkit, {}, listStyle) {
    name = "achievementsScreen";
    darkOverlay->alpha = listStyle.overlayAlpha;
    moveTo({toolkit.screen.center.x, toolkit.screen.bounds().yMax});

    auto& list = add<ScrollView>(toolkit.engine, scrollOptions(toolkit));
    list.y = titleBarY;
    for (int index = 0; index < std::ssize(achievementsTable); ++index) {
        const Shade background = index % 2 == 0 ? shades::darkerRow : shades::brighterRow;
        auto& row = list.content().add<AchievementRow>(toolkit, colors, achievementsTable[index], background);
        row.name = "achievementRow" + std::to_string(index + 1);
        row.y = AchievementRow::rowHeight * (index + 0.5);
    }

    // The bar rides on the first row while the list is pulled down.
    Group& titleBar = addTitleBar();
    scope.listen(enterFrame, [&titleBar, &list] { titleBar.y = titleBarY + std::max(list.offset(), 0.0); });
    scope.listen(eventTypeRecolorChallengeWidget, [this] { colors.repaint(); });
}

Group& AchievementsScreen::addTitleBar() {
    auto& bar = add<Group>();
    bar.name = "titleBar";
    bar.y = titleBarY;
    colors.add(bar.add<Rectangle>(titleBarSize), shades::titlebar);

    const double titleWidth = titleBarSize.width - 2 * properties::backButtonScreenHitBoxDim;
    colors.add(toolkit.addText(bar, texts::statsScreenAchievementsLabel, {.fontSize = 52, .maxWidth = titleWidth}),
               shades::brighterRow);

    auto& cross = bar.add<CloseCross>(toolkit, [this] { close(); });
    cross.x = (titleBarSize.width - properties::backButtonScreenHitBoxDim) / 2;
    colors.add(cross.icon, shades::menu);
    return bar;
}

void AchievementsScreen::moveIn(Callback onEnded) {
    slideTo(toolkit.screen.y - toolkit.bannerRoom.height() / 2, Ease::outBack, std::move(onEnded));
}

void AchievementsScreen::moveOut(Callback onEnded) {
    slideTo(toolkit.screen.bounds().yMax, Ease::inQuad, std::move(onEnded));
}

void AchievementsScreen::slideTo(double top, Ease ease, Callback onEnded) {
    scope.transition(*this, {.y = top,
                             .time = properties::settingsScreenShowHideTransTime,
                             .ease = ease,
                             .onComplete = std::move(onEnded)});
}

} // namespace tombrelle
