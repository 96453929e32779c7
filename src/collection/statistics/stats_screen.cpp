/*
 * Lays out the header, four pies, the achievements button and three lines of figures, and moves
 * them through one shared Stagger. The constructor builds the lasting parts with empty values;
 * moveIn then makes new pies and writes the numbers from the player, so they are current whenever
 * the screen moves in. A tap leads on in one of three ways: handOverTo brings up another screen,
 * openAchievements lays a list on top, and previewChallenge shows the challenge bar for a while.
 * An open list keeps this screen from closing, whereas a running preview is ended by it.
 */
#include "collection/statistics/stats_screen.hpp"

#include "collection/statistics/completion_rules.hpp"
#include "core/events/challenge_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "core/util/numbers.hpp"
#include "presentation/buttons/back_arrow.hpp"
#include "presentation/buttons/plate_button.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {
namespace {

// Heights, as shares of the room above the banner.
constexpr std::array pieRowShares{0.295, 0.545};
constexpr double achievementsButtonShare = 0.755;
constexpr double firstLineShare = 0.86;

constexpr double lineSpacingShare = 0.04; // of the whole screen
constexpr double totalLineBelowTitle = 68;
constexpr double pieColumnOffset = 130;
constexpr double captionBelowPie = 104;

constexpr double pieSoundDelay = 300;
constexpr double previewTime = 2000;

Stagger::Turn lowerTurn(int in, int out) {
    return {in, out, Ease::outBack, Ease::inBack};
}

} // namespace

// The figure lines are added while the members are still being initialised. They use usableHeight,
// colors and parts, so these have to stay declared above the three texts.
StatsScreen::StatsScreen(StatsScreenNeeds screenNeeds)
    : PopupScreen(screenNeeds.toolkit, {.openedFromMainMenu = true},
                  {.sounds = PopupStyle::Sounds::stats, .hideCallback = PopupStyle::HideCallback::whenRemoved}),
      needs(std::move(screenNeeds)), powerupsLive(needs.player.getValue(keys::powerupsEnabled)),
      usableHeight(toolkit.screen.height - toolkit.bannerRoom.height()),
      averageScore(addFigureLine(texts::statsScreenAvScore, 0)),
      totalScore(addFigureLine(texts::statsScreenTotalScore, 1)),
      gamesPlayed(addFigureLine(texts::statsScreenGamesPlayed, 2)) {
    name = "statsScreen";
    addHeader();
    addAchievementsButton();
    // A change of colour while the screen isn't shown can be skipped, because moveIn repaints
    // everything.
    scope.listen(eventTypeRecolorChallengeWidget, [this] {
        if (screenShown())
            colors.repaint();
    });
}

void StatsScreen::moveIn(Callback onEnded) {
    // The pies come first, since making them also enters them in parts and colors. Done after the
    // repaint or after parts.moveIn, they would miss their colours or their entrance.
    generatePiecharts();
    writeFigures();
    colors.repaint();
    parts.moveIn(scope, std::move(onEnded));
    scope.after(pieSoundDelay, [this] { events.dispatch(eventTypeSoundStatsScreenShow); });
}

void StatsScreen::moveOut(Callback onEnded) {
    // The sweeps run on their own transitions and would otherwise go on filling while the pies
    // leave.
    for (const Handle<PieButton>& pie : pies)
        pie->cancelAnimation();
    parts.moveOut(scope, std::move(onEnded));
}

void StatsScreen::onClosing() {
    // The touch area exists only during a preview. The empty callback means that the buttons
    // aren't switched back on from here.
    if (previewTouchArea)
        endPreview({});
    // Also needed when no touch area is left: the bar may still be on its way down, with a
    // callback that belongs to this scope.
    preview.clear();
}

double StatsScreen::heightAt(double share) const {
    // With a screen 1000 high and a banner of 100, a share of 0.5 lies 450 below the top edge.
    return toolkit.screen.y + share * usableHeight;
}

void StatsScreen::addHeader() {
    // The header is first in and last out. The pies follow with turns 1 to 4 and leave with 7 to
    // 4, and the figure lines take 6 to 8 and leave with 2 to 0, so the screen empties from the
    // bottom.
    constexpr Stagger::Turn turn{.in = 0, .out = 8};
    auto& arrow = add<BackArrow>(toolkit, [this] { close(); });
    colors.add(arrow);
    parts.slide(arrow, {arrow.outPosition, arrow.inPosition}, turn);

    constexpr double titleWidth = 470; // clear of the arrow
    Text& title = toolkit.addText(*this, texts::statsScreenLabel, {.maxWidth = titleWidth});
    // Stays empty until writeFigures fills it in. The same goes for the values of the figure
    // lines.
    totalLine = toolkit.addText(*this, std::string(), {.fontSize = 48});

    const auto dropIn = [&](Text& text, Shade shade, double y) {
        constexpr double drop = 180;
        const double x = toolkit.screen.center.x;
        // The first position is where the text waits, 180 above its place, and the second is where
        // it comes to rest.
        parts.slide(colors.add(text, shade), {{x, y - drop}, {x, y}}, turn);
    };
    dropIn(title, shades::menu, arrow.inPosition.y);
    dropIn(*totalLine, shades::menuDark, arrow.inPosition.y + totalLineBelowTitle);
}

void StatsScreen::addAchievementsButton() {
    auto& button =
        add<PlateButton>(toolkit, "button-large.png",
                         ButtonOptions{.name = "achievementsButton", .callback = [this] { openAchievements(); }});
    button.moveTo({toolkit.screen.center.x, heightAt(achievementsButtonShare)});
    colors.add(button.face, shades::menu);
    colors.add(button.pressedFace, shades::menuDark);
    toolkit.addText(button, texts::statsScreenAchievementsLabel,
                    {.fontSize = 48, .color = properties::defaultDarkColor, .maxWidth = 0.9 * button.face.width()});
    parts.fade(button, lowerTurn(5, 1));
}

// Answers the text that takes the value.
Text& StatsScreen::addFigureLine(TextKey label, int line) {
    constexpr double fontSize = 32;
    constexpr double boxWidth = 300;
    // Labels end at 60 and values start at 80, so the gap between them is 20 however long either
    // text is.
    constexpr double labelEnd = 60;
    constexpr double valueStart = 80;

    auto& row = add<Group>();
    // The first line depends on the room above the banner, but the spacing on the whole screen: at
    // a height of 1000 the lines are 40 apart with or without a banner.
    row.moveTo({toolkit.screen.center.x, heightAt(firstLineShare) + line * lineSpacingShare * toolkit.screen.height});
    parts.fade(row, lowerTurn(6 + line, 2 - line));
    colors.add(toolkit.addText(row, label, {.x = labelEnd, .fontSize = fontSize, .maxWidth = boxWidth, .anchorX = 1}),
               shades::menuDark);
    return colors.add(toolkit.addText(row, std::string(), {.x = valueStart, .fontSize = fontSize, .anchorX = 0}),
                      shades::menu);
}

void StatsScreen::generatePiecharts() {
    const Player& player = needs.player;
    // The order of the entries is the order on the screen, so moving one moves its pie, caption
    // and turn together.
    const std::array<Topic, 4> topics{{
        {{"charactersPie", player.getCharactersStats().percentage,
          [this] { handOverTo(needs.addCharactersScreen, ButtonsMeanwhile::asTheyAre); }},
         texts::menuCharactersScreenArrowsText,
         texts::statsScreenArrowsLabel},
        {{"powerupsPie", player.getPowerupsStats().percentage, [this] { openPowerups(); }, !powerupsLive},
         texts::mainMenuPowerupsNewLabel,
         texts::statsScreenPowerupsLabel},
        {{"challengesPie", player.getChallengesStats(), [this] { previewChallenge(); }},
         texts::charactersCategory_challenges,
         texts::statsScreenChallengesLabel},
        {{"achievementsPie", player.getAchievementsStats(), [this] { openAchievements(); }},
         texts::statsScreenAchievementsLabel,
         texts::statsScreenAchievementsLabel},
    }};

    // Captions sit in the grid beside their pies, so this removes both. Without it, a second
    // moveIn would stack a new set on the old one.
    pieGrid.removeChildren();
    pies.clear();
    for (int place = 0; place < std::ssize(topics); ++place)
        pies.emplace_back(generatePieChart(topics.at(place), place));
}

// Places count from the top left, row by row.
PieButton& StatsScreen::generatePieChart(const Topic& topic, int place) {
    const Stagger::Turn turn{.in = 1 + place, .out = 7 - place, .easeIn = Ease::outBack};
    auto& pie = pieGrid.add<PieButton>(toolkit, colors, topic.pie);
    pie.x = toolkit.screen.center.x + (place % 2 == 0 ? -pieColumnOffset : pieColumnOffset);
    // Two pies share a row: places 0 and 1 use the first share, 2 and 3 the second. A fifth topic
    // would need a third share, or at() throws.
    pie.y = heightAt(pieRowShares.at(place / 2));
    parts.grow(pie, turn);

    // The size comes from a language entry of its own, or is 30 if that has none. The width limit
    // is 1.9 * 130 = 247, less than the 260 between the columns, so neighbouring captions can't
    // touch.
    Text& caption = toolkit.addText(pieGrid, topic.caption,
                                    {.x = pie.x,
                                     .y = pie.y + captionBelowPie,
                                     .fontSize = toolkit.language[topic.captionSize].fontSize.value_or(30),
                                     .maxWidth = 1.9 * pieColumnOffset});
    // The caption of a disabled pie stops at the same half opacity as the pie.
    parts.fade(colors.add(caption, shades::menu), turn, topic.pie.disabled ? PieButton::disabledAlpha : 1);
    return pie;
}

void StatsScreen::writeFigures() {
    const Player& player = needs.player;
    totalLine->setText(fmt::format("{}% {}", totalText(player.getStatsTotalCompleted()),
                                   toolkit.language.text(texts::statsScreenCompletedTitle)));
    averageScore.setText(std::to_string(rounded(player.getAverageScore(1))));
    totalScore.setText(std::to_string(player.getTotalScore()));
    gamesPlayed.setText(std::to_string(player.getTimesPlayed()));
}

// The chooser switches the buttons itself; the power-up shop is handed over with them off.
void StatsScreen::handOverTo(const StatsScreenNeeds::AddScreen& addScreen, ButtonsMeanwhile buttons) {
    // The lambda keeps its own copy of addScreen, and the next screen is created only when it
    // runs. Closing that screen calls what comeBack returned.
    handOver([this, addScreen] { addScreen({.closeCallback = comeBack()}).show(); }, buttons);
}

void StatsScreen::openPowerups() {
    // A disabled pie is still given its callback, so the check belongs here too. It asks the
    // player again, while powerupsLive keeps the answer from construction.
    if (needs.player.getValue(keys::powerupsEnabled))
        handOverTo(needs.addPowerupsScreen, ButtonsMeanwhile::off);
}

void StatsScreen::openAchievements() {
    // The plate button and the fourth pie both lead here, so a second tap must not add a second
    // list.
    if (achievementsList || trans() || !screenShown())
        return;
    achievementsList = toolkit.engine.stage.add<AchievementsScreen>(toolkit, needs.player.getValue(keys::achievements));
    achievementsList->show();
}

void StatsScreen::previewChallenge() {
    // The buttons stay off until the bar is down again, so a tap during the preview reaches the
    // touch area instead.
    toolkit.switchButtons(false);
    events.dispatch(eventTypeGenerateChallengeBar, {.showIt = true, .withPreviousChallenge = true, .noSound = true});

    previewTouchArea = toolkit.addBackdrop(*this, Color::transparent());
    // Shared by the timer and the touch, whichever comes first.
    const auto finish = [this] {
        // Clearing drops the other trigger, so the preview ends only once. It has to come before
        // the guard, which ties the new callback to the same scope.
        preview.clear();
        endPreview(preview.guard([this] { toolkit.switchButtons(true); }));
    };
    preview.after(previewTime, finish);
    preview.onTouch(*previewTouchArea, [finish](const Touch&) {
        finish();
        return true;
    });
}

void StatsScreen::endPreview(Callback onBarDown) {
    // Removing the area also marks the preview as over, which is what onClosing looks at.
    previewTouchArea.remove();
    events.dispatch(eventTypeHideChallengeWidget, {.callback = std::move(onBarDown)});
}

} // namespace tombrelle
