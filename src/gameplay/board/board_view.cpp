/*
 * Builds the board's display tree and runs its effects. The camera moves the root group and the
 * board group from outside, while fades, the score's echo and the shake run here as transitions in
 * one scope. Fades of the score, the core and the ring field keep their handles, so that a new
 * fade can cancel the one before it.
 */
#include "gameplay/board/board_view.hpp"

#include "core/events/ad_events.hpp"
#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

using namespace properties;

constexpr Size coreSize{212, 212};
constexpr Point scoreOffset{2, 2};

constexpr double shakeStepTime = 60;
// The closing 0 brings the scene back to rest; without it the scene would stay 10 off.
constexpr std::array shakeOffsets{-10, 10, -10, 10, 0};

// Wide enough to stay under the screen's edges through a shake.
Rectangle& addGround(Group& parent, const Screen& screen) {
    auto& ground = parent.add<Rectangle>(Size{screen.width + 200, screen.height + 200}, defaultDarkColor);
    ground.moveTo(screen.center);
    return ground;
}

Text& addScore(const Toolkit& toolkit, Group& parent, int score) {
    const Point place = toolkit.screen.center + scoreOffset;
    return toolkit.addText(parent, std::to_string(score), {.x = place.x, .y = place.y, .fontSize = scoreTextFontSize});
}

} // namespace

// Members are set up in the order of their declaration, so the display objects must use
// context.toolkit: the toolkit member is bound after them.
BoardView::BoardView(const FieldContext& context, Group& sceneView)
    : sceneView(sceneView), background(addGround(sceneView, context.toolkit.screen)),
      boardRootGroup(sceneView.add<Group>()), boardGroup(boardRootGroup.add<Group>()),
      field(boardGroup.add<RingField>(context)), core(boardGroup.insert(context.toolkit.img("core.png", coreSize))),
      scoreText(addScore(context.toolkit, boardGroup, 0)), particlesGroup(sceneView.add<Group>()),
      toolkit(context.toolkit), scope(toolkit.engine), bannerRoom(toolkit.bannerRoom.height()) {
    field.moveTo(toolkit.screen.center);
    field.setScale(platformsScale);
    core.moveTo(toolkit.screen.center);
    core.setScale(coreCircleScaleValue);
    field.alpha = core.alpha = platformsInMenuAlpha;
    scoreText.name = "score";
    scoreText.alpha = 0;
    boardRootGroup.moveTo(menuFraming());

    scope.listen(eventTypeSetPlatformsAlpha, [this](const SetPlatformsAlpha& fade) { setPlatformsAlpha(fade); });
    // Without the cancel, a fade still running would go on changing the alpha set here.
    scope.listen(eventTypeScoreTextInstantFade, [this] {
        scoreFade.cancel();
        scoreText.alpha = 0;
    });
    // Acts once, then drops its own listener. With bannerRoom at 0 the menu's framing lies lower,
    // and the root group moves there at once.
    scope.listen(eventTypeDisableAds, [this] {
        scope.unlisten(eventTypeDisableAds);
        bannerRoom = 0;
        boardRootGroup.moveTo(menuFraming());
    });
}

// Half the banner's height goes into the shift: a banner of 50 gives a y of -55.
Point BoardView::menuFraming() const {
    return {0, -30 - bannerRoom / 2};
}

void BoardView::showScore(int score) {
    scoreText.setText(std::to_string(score));
}

// Lays a second score text over the real one, which stays as it is; the copy grows, fades and then
// removes itself.
void BoardView::scoreMultiplicateEffect(int score) {
    Text& echo = addScore(toolkit, boardGroup, score);
    scope.transition(echo, {.scale = 7, .alpha = 0, .time = 250, .onComplete = [&echo] { echo.removeSelf(); }});
}

void BoardView::fadeScoreIn() {
    scoreFade.cancel();
    scoreFade = scope.transition(scoreText, {.scale = 1, .alpha = 1, .time = 500});
}

// During the delay the fade can still be called off: fadeScoreIn cancels it and the score stays.
void BoardView::fadeScoreOutLater() {
    scoreFade.cancel();
    scoreFade = scope.transition(scoreText, {.alpha = 0, .time = 50, .delay = 2000});
}

void BoardView::flashAndShakeScreen() {
    const Screen& screen = toolkit.screen;
    // Added to the stage rather than to sceneView, which is the group the shake moves.
    auto& flash = toolkit.engine.stage.add<Rectangle>(Size{screen.width, screen.height + 2});
    flash.moveTo(screen.center);
    scope.transition(flash, {.alpha = 0, .time = 200, .onComplete = [&flash] { flash.removeSelf(); }});
    shake(0);
}

// Each step starts the next when it completes, so the five offsets take 300 in all. They are
// positions, not distances, and x and y get the same value, which makes the shake diagonal.
void BoardView::shake(std::size_t step) {
    if (step == shakeOffsets.size())
        return;
    const double offset = shakeOffsets[step];
    scope.transition(
        sceneView, {.x = offset, .y = offset, .time = shakeStepTime, .onComplete = [this, step] { shake(step + 1); }});
}

// The core may start later than the field, so each has its own handle, and both older fades must
// go before new ones set the same alphas.
void BoardView::setPlatformsAlpha(const SetPlatformsAlpha& fade) {
    coreFade.cancel();
    fieldFade.cancel();
    coreFade = scope.transition(core, {.alpha = fade.alpha, .time = fade.time, .delay = fade.coreDelay});
    fieldFade = scope.transition(field, {.alpha = fade.alpha, .time = fade.time});
}

} // namespace tombrelle
