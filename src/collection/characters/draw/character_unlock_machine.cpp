/*
 * Plays a character draw that is already paid for: a wheel of categories spins under a pointer,
 * the category is announced, and the character appears. The stages are chained by completion
 * callbacks, from spin() to announceCategory() to reveal(), and a tap after that leads to hide().
 * The outcome is settled before the first frame, so the animation has only to end at the angle
 * that came with it. The stage holds the machine, which removes itself once it has shrunk away.
 */
#include "collection/characters/draw/character_unlock_machine.hpp"

#include "collection/pie/pie_chart.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/loop/engine_events.hpp"
#include "gameplay/characters/character_group.hpp"
#include "presentation/motion/color_transition.hpp"
#include "presentation/stars/reward_particles.hpp"
#include "presentation/toolkit.hpp"
#include "presentation/widgets/text_fitting.hpp"

namespace tombrelle {
namespace {

using properties::tinyScale;

constexpr Color dark = Color::grey(0.16);
constexpr int wheelRadius = 250;
constexpr double hubDiameter = 330;
constexpr double labelWidth = 200;

constexpr double moveTime = 500;
constexpr double secondMoveDelay = 100;
constexpr double revealSoundDelay = 600;
constexpr double spinTime = 4000;
constexpr double spinTurns = 10;
constexpr double colorSwapTime = 300;
constexpr double revealTime = 700;

Color colorOf(CategoryId category) {
    return convertHsvToRgb(categoryOf(category).hsb);
}

} // namespace

bool openCharacterDraw(const DrawNeeds& needs, DrawOptions options) {
    // Checked before anything is spent or played, so a refusal has no effects and the caller can
    // tell it by the false.
    if (!canBuyDraw(needs.player))
        return false;
    Engine& engine = needs.toolkit.engine;
    engine.events.dispatch(eventTypeSoundStatsMoveIn);
    BoughtDraw draw = buyDraw(needs.player, needs.selection, engine.events, engine.random);
    engine.stage.add<CharacterUnlockMachine>(needs.toolkit, std::move(draw), std::move(options));
    return true;
}

// The won character is reached through the draw member, because the parameter has been moved from
// by then. The draw must therefore be initialised before it.
CharacterUnlockMachine::CharacterUnlockMachine(Toolkit& toolkit, BoughtDraw boughtDraw, DrawOptions options)
    : Actor(toolkit.engine), toolkit(toolkit), draw(std::move(boughtDraw)), won(*draw.result.character),
      options(std::move(options)), backdrop(toolkit.addBackdrop(*this, dark)), wheel(addWheel()), hub(add<Group>()),
      pointer(toolkit.addImage(hub, "spinner-centre.png", {.anchorY = 0.5615})), label(hub.add<Group>()),
      labelText(toolkit.addText(label, std::string(), {.fontSize = 50})) {
    name = "characterDraw";
    backdrop.isHitTestable = true;
    // Takes every touch, so nothing behind the machine reacts, but acts on a release only once the
    // character has fully appeared.
    scope.onTouch(backdrop, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && awaitsTap)
            hide();
        return true;
    });
    writeLabel(won.categoryIdx, dark);
    moveIn();
    spin();
}

DisplayObject& CharacterUnlockMachine::addWheel() {
    // Leaves a margin of 4 on each side of the pie: 508 for a diameter of 500.
    constexpr double side = 2 * wheelRadius + 8;
    auto& picture = add<Snapshot>(toolkit.engine.camera, Size{side, side});
    createPieChart(toolkit, picture.group(), {.values = drawWheelSlices(draw.sectors), .radius = wheelRadius});
    toolkit.addImage(picture.group(), "circle-1.png", {.color = dark}).setSize({hubDiameter, hubDiameter});
    return picture;
}

void CharacterUnlockMachine::moveIn() {
    backdrop.alpha = 0;
    for (DisplayObject* part : {&wheel, static_cast<DisplayObject*>(&hub)}) {
        part->moveTo(toolkit.screen.center);
        part->setScale(tinyScale);
    }
    scope.transition(backdrop, {.alpha = 0.9, .time = moveTime});
    scope.transition(hub, {.scale = 1, .time = moveTime, .ease = Ease::outBack});
    scope.transition(wheel, {.scale = 1, .time = moveTime, .delay = secondMoveDelay, .ease = Ease::outBack});
    scope.after(revealSoundDelay, [this] { events.dispatch(eventTypeSoundReveal); });
}

void CharacterUnlockMachine::spin() {
    // The wheel starts where it will stop, since whole turns do not change the place. For a stop
    // angle of 90 it goes from -90 to 3510, and nameCategoryAtPointer() reads 90 from both.
    wheel.rotation = -draw.result.stopAngle;
    scope.listen(enterFrame, [this] { nameCategoryAtPointer(); });
    // With a single category there is nothing to spin for, so the time is 0 and the announcement
    // follows directly.
    scope.transition(wheel, {.rotation = wheel.rotation + 360 * spinTurns,
                             .time = draw.sectors.size() > 1 ? spinTime : 0,
                             .ease = Ease::outCirc,
                             .onComplete = [this] { announceCategory(); }});
}

void CharacterUnlockMachine::nameCategoryAtPointer() {
    const double angle = withinOneTurn(-wheel.rotation);
    for (const DrawSector& sector : draw.sectors) {
        // Skips angles too near a sector's edge and the category already shown, so the label and
        // the sound change once for each new category and not in each frame.
        if (!sector.winsClearly(angle) || sector.category == labelCategory)
            continue;
        writeLabel(sector.category, colorOf(sector.category));
        events.dispatch(eventTypeSoundUnlockingWheel);
    }
}

void CharacterUnlockMachine::writeLabel(CategoryId category, Color color) {
    labelCategory = category;
    labelText.setText(toolkit.language.categoryName(category));
    labelText.setFillColor(color);
    // Back to full size before fitting, or a short name would keep the shrunken scale of a long
    // one before it.
    labelText.setScale(1);
    shrinkToFit(labelText, labelWidth);
}

void CharacterUnlockMachine::announceCategory() {
    // The frame listener has to stop here, or it could write over the label and its colour during
    // the announcement.
    scope.unlisten(enterFrame);
    // A wheel that stops on the very edge of a range has not changed the label yet.
    const Color color = colorOf(won.categoryIdx);
    writeLabel(won.categoryIdx, color);
    fromtocolor(scope, pointer, Color::white(), color, {.time = colorSwapTime});
    fromtocolor(scope, labelText, color, dark, {.time = colorSwapTime});

    // The steps are written in reverse, because each one names its successor. They play as a swell
    // to 1.4, a return to 1 and the rise, 950 in all before reveal().
    const auto rise = [this] {
        scope.transition(
            label,
            {.y = -60 - label.height() / 2, .scale = 0.6, .time = 500, .ease = Ease::outQuad, .onComplete = [this] {
                 reveal();
             }});
    };
    const auto settle = [this, rise] {
        scope.transition(label, {.scale = 1, .time = 200, .ease = Ease::outBack, .onComplete = rise});
    };
    scope.transition(label, {.scale = 1.4, .time = 250, .ease = Ease::inBack, .onComplete = settle});
}

void CharacterUnlockMachine::reveal() {
    // The menu changes its character now, while the chooser is told only in hide().
    events.dispatch(eventReplaceCharacterOnMainMenu);
    events.dispatch(eventTypeCharacterUnlockRevealed);
    events.dispatch(eventTypeSoundRevealFade);

    avatar = hub.add<CharacterGroup>(toolkit, won);
    avatar->setScale(tinyScale);
    avatar->startCharacterAnimations();
    // Taps count from the end of this transition, so hide() can rely on the avatar being there.
    scope.transition(*avatar, {.scale = 1, .time = revealTime, .ease = Ease::outElastic, .onComplete = [this] {
                                   awaitsTap = true;
                                   callIfSet(options.afterDrawCallback);
                               }});

    Text& caption =
        toolkit.addText(hub, won.name, {.fontSize = 32, .color = dark, .maxWidth = 0.55 * pointer.width(), .alpha = 0});
    // Keeps the caption's top at 70 whatever its height: one 40 high after scaling is centred at
    // 90.
    caption.y = 70 + caption.scaledHeight() / 2;
    scope.transition(caption, {.alpha = 1, .time = revealTime});
    emittUnlockParticles(toolkit, avatar->localToContent());
}

void CharacterUnlockMachine::hide() {
    // Cleared first, so that a second tap during the way out does not run all this again.
    awaitsTap = false;
    avatar->fadeParticles();
    events.dispatch(eventTypeSoundStatsMoveOut);
    // Sent while the machine still covers the screen, so the chooser's wheel begins turning to the
    // won character behind it.
    events.dispatch(eventSpinCharactersChooser);
    events.dispatch(eventTypeCharacterUnlocked, {.character = won.id});
    events.dispatch(eventTypeCharacterBought, {.fromCharactersScreen = options.fromCharactersScreen});

    scope.transition(backdrop, {.alpha = 0, .time = moveTime});
    scope.transition(wheel, {.scale = tinyScale, .time = moveTime, .ease = Ease::inBack});
    // The hub starts 100 later than the wheel and the backdrop and so finishes last, at 600. That
    // is why its completion ends the whole machine.
    scope.transition(
        hub,
        {.scale = tinyScale, .time = moveTime, .delay = secondMoveDelay, .ease = Ease::inBack, .onComplete = [this] {
             callIfSet(options.hideCallback);
             if (avatar)
                 avatar->stopCharacterAnimations();
             // Comes last, because the lines above still use the machine's members.
             removeSelf();
         }});
}

} // namespace tombrelle
