/*
 * Moves the hero with its ring and animates the character inside it separately. Reposition reports
 * set the actor's place, rotation and scale; a report with yCam also slides heroImg back to y 0,
 * and the end of that slide dispatches eventTypeRepositionHeroFinished. The first report that
 * finds the hero outside a platform leads through gameOver to deathAnimation, which sets dead.
 */
#include "gameplay/hero/hero.hpp"

#include "core/events/board_events.hpp"
#include "core/properties/gameplay.hpp"
#include "core/properties/interface.hpp"
#include "core/state/flags.hpp"
#include "engine/engine.hpp"
#include "gameplay/characters/character_group.hpp"
#include "gameplay/hero/slow_motion_vignette.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double fallenScale = 0.5;

} // namespace

Hero::Hero(Toolkit& toolkit, const RunFlags& runFlags, const CharacterDefinition& data, const HeroStage& stage)
    : Actor(toolkit.engine), data(data), runFlags(runFlags), stage(stage), heroImg(add<CharacterGroup>(toolkit, data)),
      vignette(stage.sceneView.add<SlowMotionVignette>(toolkit.engine)) {
    name = "heroGroup";
    moveTo(stage.origin);
    setScale(stage.scale);
    heroImg.moveTo({0, 0});
    heroImg.setScale(properties::tinyScale);

    scope.listen(eventTypeRepositionHero, [this](const RepositionHero& report) { reposition(report); });
    scope.listen(eventTypeStartSlowmotionAnim, [this] { vignette->closeIn(); });
    scope.listen(eventTypeStopSlowmotionAnim, [this] { vignette->lift(); });
}

void Hero::startGame() {
    heroImg.setTrailSpace(*parent());
    heroImg.startCharacterAnimations();
    popUpOrFall =
        scope.transition(heroImg, {.scale = 1, .time = properties::heroStartGameAnimTime, .ease = Ease::outBack});
}

void Hero::jump() {
    if (!runFlags.boosterActivated)
        heroImg.jump();
}

double Hero::jumpOffset() const {
    return heroImg.y;
}

void Hero::startBoosterAnim() {
    heroImg.emittBoosterParticles();
}

void Hero::stopBoosterAnim() {
    heroImg.stopBoosterParticles();
}

// The vignette is a child of the scene view, not of the hero, so it has to be taken away here.
void Hero::finalize() {
    vignette.remove();
}

void Hero::reposition(const RepositionHero& report) {
    if (!report.ringRemoved) {
        // Reports use the ring field's own units: with a field scale of 0.5, an x of 100 puts the
        // hero 50 to the right of the origin.
        moveTo(stage.origin + Point{report.x, report.y} * stage.scale);
        rotation = report.rotation;
        // A report with yCam eases to the new scale. Others set it directly, but not while
        // jumpScaling runs, since that would break into its easing.
        if (report.yCam)
            slideIn(*report.yCam * stage.scale, report.scale * stage.scale);
        else if (!jumpScaling.isRunning())
            setScale(report.scale * stage.scale);
    }
    // The exchange is reached only off a platform, so gameOver runs once however many such reports
    // follow.
    if (!report.withinPlatform && !std::exchange(gameOverSeen, true))
        gameOver(report.ringRemoved);
}

void Hero::slideIn(double distance, double newScale) {
    // The actor already stands on its new ring, so the character is set back by the distance and
    // slides to 0. If a slide is still running, its remainder is added: 30 left plus a distance of
    // 100 starts at 130. This has to be asked before the cancel below.
    heroImg.y = isJumping() ? heroImg.y + distance : distance;
    jumpSlide.cancel();
    jumpScaling.cancel();
    jumpScaling =
        scope.transition(*this, {.scale = newScale, .time = properties::heroJumpTime, .ease = Ease::inOutQuad});
    jumpSlide = scope.transition(
        heroImg, {.y = 0, .time = properties::heroJumpTime, .ease = Ease::inOutQuad, .onComplete = [this] {
                      events.dispatch(eventTypeRepositionHeroFinished);
                  }});
}

void Hero::gameOver(bool ringRemoved) {
    // The pop-up may still be growing the character, and the fall drives the same scale.
    popUpOrFall.cancel();
    if (ringRemoved)
        deathAnimation(true);
    else
        popUpOrFall = scope.transition(heroImg, {.scale = fallenScale,
                                                 .time = properties::heroGameOverFallTime,
                                                 .onComplete = [this] { deathAnimation(false); }});
}

void Hero::deathAnimation(bool ringRemoved) {
    heroImg.stopCharacterAnimations();
    // A hero that went down with its ring lies under the core, which would hide the burst.
    heroImg.deathAnimation(ringRemoved ? &stage.particlesGroup : nullptr);
    heroImg.isVisible = false;
    // After a fall this is reached only when the transition has completed, so isDead stays false
    // while the hero is still falling.
    dead = true;
}

} // namespace tombrelle
