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

constexpr double lastColumnX = -82;
constexpr double bestColumnX = 98;
constexpr double newRow = -22;
constexpr double labelRow = 10;
constexpr double scoreRow = labelRow + 50;

// The column swells from its top, away from the game's name, and as one, so that its three parts draw apart as they
// grow instead of into each other. How far is what the shortest screens leave below it, beside the good news.
constexpr Pulse celebrationBeat{.to = 1.1, .time = 250};

} // namespace

MenuTitle::MenuTitle(Toolkit& toolkit, const Player& player, RecolorList& colors)
    : Actor(toolkit.engine), player(player), bestColumn(add<Group>()),
      newLabel(toolkit.addText(bestColumn, texts::mainMenuNewLabel, {.x = -2, .y = newRow})),
      previousScore(toolkit.addText(*this, "0", {.x = lastColumnX, .y = scoreRow, .fontSize = 80})),
      bestScore(toolkit.addText(bestColumn, "0", {.y = scoreRow, .fontSize = 80})) {
    toolkit.addText(bestColumn, texts::mainMenuBestLabel, {.y = labelRow, .fontSize = 44});
    toolkit.addText(*this, texts::menuScoreLabel, {.x = lastColumnX, .y = labelRow, .fontSize = 44});
    toolkit.addText(*this, properties::gameTitle, {.y = -74, .fontSize = 92});

    // A group grows about its origin, which goes to the top of the NEW's letters.
    const double top = newLabel.drawnBoundsInParent().yMin;
    bestColumn.moveTo({bestColumnX, top});
    for (const auto& child : bestColumn.children())
        child->y -= top;

    colors.add(*this, shades::menu);
    scope.listen(eventTypeRefreshSyncHighscore, [this] { showBestScore(); });
}

void MenuTitle::refresh() {
    previousScore.setText(std::to_string(player.getPreviousScore()));
    showBestScore();

    celebration.clear();
    bestColumn.setScale(1);
    newLabel.isVisible = player.getValue(keys::newBestScore);
    if (newLabel.isVisible)
        pulse(celebration, bestColumn, celebrationBeat);
}

void MenuTitle::showBestScore() {
    bestScore.setText(std::to_string(player.getBestScore()));
}

} // namespace tombrelle
