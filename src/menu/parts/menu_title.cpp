#include "menu/parts/menu_title.hpp"

#include "core/events/menu_events.hpp"
#include "core/language/texts.hpp"
#include "core/profile/player.hpp"
#include "engine/engine.hpp"
#include "presentation/motion/loops.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr double lastColumn = -82;
constexpr double bestColumn = 98;
constexpr double labelRow = 10;
constexpr double scoreRow = labelRow + 50;

} // namespace

MenuTitle::MenuTitle(Toolkit& toolkit, const Player& player, RecolorList& colors)
    : Actor(toolkit.engine), player(player),
      bestLabel(toolkit.addText(*this, texts::mainMenuBestLabel, {.x = bestColumn, .y = labelRow, .fontSize = 44})),
      newLabel(toolkit.addText(*this, texts::mainMenuNewLabel, {.x = bestColumn - 2, .y = -22})),
      previousScore(toolkit.addText(*this, "0", {.x = lastColumn, .y = scoreRow, .fontSize = 80})),
      bestScore(toolkit.addText(*this, "0", {.x = bestColumn, .y = scoreRow, .fontSize = 80})) {
    toolkit.addText(*this, texts::menuScoreLabel, {.x = lastColumn, .y = labelRow, .fontSize = 44});
    toolkit.addText(*this, properties::gameTitle, {.y = -74, .fontSize = 92});
    colors.add(*this, shades::menu);
    scope.listen(eventTypeRefreshSyncHighscore, [this] { showBestScore(); });
}

void MenuTitle::refresh() {
    previousScore.setText(std::to_string(player.getPreviousScore()));
    showBestScore();

    celebration.clear();
    newLabel.isVisible = player.getValue(keys::newBestScore);
    for (Text* text : {&bestLabel, &bestScore, &newLabel}) {
        text->setScale(1);
        if (newLabel.isVisible)
            pulse(celebration, *text, {.to = 1.25, .time = 250});
    }
}

void MenuTitle::showBestScore() {
    bestScore.setText(std::to_string(player.getBestScore()));
}

} // namespace tombrelle
