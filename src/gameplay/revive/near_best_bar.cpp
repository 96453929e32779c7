/*
 * Builds a bar with the score and a caption, and slides it up from below the screen. The children
 * are laid out around the actor's middle, which starts at hiddenY; hide sends it back to that same
 * place and then removes it.
 */
#include "gameplay/revive/near_best_bar.hpp"

#include "presentation/toolkit.hpp"
#include "presentation/widgets/strip.hpp"

#include <cmath>

namespace tombrelle {
namespace {

constexpr double bannerOverlap = 10;
constexpr double topToScore = 50;
constexpr double topToCaption = 116;
constexpr double sideMargin = 20;

} // namespace

NearBestBar::NearBestBar(Toolkit& toolkit, int score) : Actor(toolkit.engine) {
    using properties::defaultDarkColor;
    name = "nearBestBar";
    const Screen& screen = toolkit.screen;
    double barHeight = properties::challengesWidgetBarHeight;
    // A displayed banner makes the bar higher by its own height less the overlap: a bar of 200
    // with a banner of 90 becomes 280.
    if (toolkit.bannerRoom.bannerDisplayed)
        barHeight += toolkit.bannerRoom.height() - bannerOverlap;

    add<Strip>(toolkit, barHeight, Strip::Lines::top);
    // The top edge lies at minus half the height, so in a bar of 200 the score sits at 50 - 100 =
    // -50.
    toolkit.addText(*this, std::to_string(score),
                    {.y = topToScore - barHeight / 2, .fontSize = 100, .color = defaultDarkColor});
    toolkit.addText(*this, texts::reviveHighscoreText,
                    {.y = topToCaption - barHeight / 2,
                     .fontSize = 40,
                     .color = defaultDarkColor,
                     .maxWidth = screen.width - 2 * sideMargin});

    const double bottom = screen.y + screen.height;
    // The middle waits a whole bar height below the screen, which leaves the top edge half a bar
    // out of sight.
    hiddenY = bottom + barHeight;
    moveTo({screen.center.x, hiddenY});
    // Rounding down keeps the offset whole: a height of 281 gives 140.
    scope.transition(
        *this, {.y = bottom - std::floor(barHeight / 2), .time = properties::HUDTransitionTime, .ease = Ease::outCirc});
}

void NearBestBar::hide() {
    scope.transition(*this,
                     {.y = hiddenY, .time = properties::HUDTransitionTime, .ease = Ease::inCirc, .onComplete = [this] {
                          removeSelf();
                      }});
}

} // namespace tombrelle
