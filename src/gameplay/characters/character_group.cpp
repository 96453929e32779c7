/*
 * Builds a character from a shadow and picture layers, and runs three kinds of particles on it:
 * passive ones, those of a jump and those of the booster. Each kind has its own step scope for its
 * frame updates, so one can end without the others. Stopping the emitters and stopping the
 * animations are separate acts, and a stop event from elsewhere brings only the second. The layers
 * are held by a handle that is empty after the death animation, which is why their users check it
 * first.
 */
#include "gameplay/characters/character_group.hpp"

#include "core/events/board_events.hpp"
#include "engine/engine.hpp"
#include "gameplay/characters/character_layers.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr Size shadowSize{310, 310};
constexpr double shadowAlpha = 0.2;
constexpr double particleFadeTime = 250;
constexpr double stoppedEmitterStay = 2000;
constexpr double smallestDeathBurst = 0.3;
constexpr double stagedDeathBurstReach = 0.6; // wide enough to clear the core

constexpr std::string_view deathParticles = "deathparticles.json";
constexpr std::string_view boosterParticles = "boostparticle.json";

} // namespace

CharacterGroup::CharacterGroup(Toolkit& toolkit, const CharacterDefinition& data, CharacterOptions options)
    : Actor(toolkit.engine), data(data), engine(toolkit.engine), options(options),
      passiveEmitters(engine, *this, options.charactersScreen), jumpEmitters(engine, *this, options.charactersScreen) {
    name = "characterGroup";
    alpha = data.alpha;
    // The offset is turned by a quarter: X 10 and Y 4 place the group at (4, -10).
    moveTo({data.fullImageOffsetY, -data.fullImageOffsetX});

    if (!options.withoutShadow) {
        auto& shadow = add<Image>(engine.pictures.load("graphics/arrowshadow.png"), shadowSize);
        shadow.blendMode = BlendMode::multiply;
        shadow.alpha = shadowAlpha;
    }
    // Added after the shadow, so that the pictures lie above it.
    layers = add<CharacterLayers>(engine, data.images, options.charactersScreen);

    // Read now, so that no file is read in the middle of a run.
    if (!options.charactersScreen) {
        engine.particles.load(deathParticles);
        engine.particles.load(boosterParticles);
        for (const CharacterEmitter& emitter : data.jumpParticles)
            engine.particles.load(emitter.emitterPath);
    }
    scope.listen(eventTypeStopCharacterAnimations, [this] { stopFollowing(); });
}

void CharacterGroup::startCharacterAnimations(WithParticles withParticles) {
    if (withParticles == WithParticles::yes)
        emittParticles();
    imageAnimation();
}

void CharacterGroup::stopCharacterAnimations() {
    stopEmitting();
    stopFollowing();
    // Ends the frame updates of a jump, in this group and in any other that has one going.
    events.dispatch(eventRemoveEmitterEf);
}

void CharacterGroup::stopFollowing() {
    // The passive emitters go on emitting, but no longer follow the character or play their
    // tracks. Ending them takes `stopEmitting`.
    passiveStep.clear();
    if (layers)
        layers->stopAnimation();
}

void CharacterGroup::imageAnimation() {
    if (layers && options.locked)
        layers->freeze();
    else if (layers)
        layers->animate();
}

void CharacterGroup::emittParticles() {
    if (data.passiveParticles.empty())
        return;
    passiveStep.listen(enterFrame, [this] { passiveEmitters.update(); });
    for (const CharacterEmitter& emitter : data.passiveParticles)
        passiveEmitters.start(emitter).trailSpace = trailSpace;
}

void CharacterGroup::stopEmitting() {
    passiveStep.clear();
    stopBoosterParticles();
    // The sets forget their emitters at once, so the handles are gathered here for the removal
    // below.
    std::vector<Handle<Emitter>> stopped = passiveEmitters.stop();
    std::ranges::copy(jumpEmitters.stop(), std::back_inserter(stopped));
    // Emptied, so that the next boost creates a fresh emitter instead of restarting one that is
    // about to be removed.
    if (boosterEmitter)
        stopped.push_back(std::exchange(boosterEmitter, {}));
    // A stopped emitter stays for a while, which leaves the particles already in the air time to
    // finish.
    for (Handle<Emitter>& emitter : stopped)
        scope.after(stoppedEmitterStay, [emitter]() mutable { emitter.remove(); });
}

void CharacterGroup::fadeParticles() {
    // Only the alpha changes. The emitters stay in their sets and are not stopped.
    const auto fade = [this](Emitter& emitter) { scope.transition(emitter, {.alpha = 0, .time = particleFadeTime}); };
    passiveEmitters.forEach(fade);
    jumpEmitters.forEach(fade);
    if (boosterEmitter)
        fade(*boosterEmitter);
}

void CharacterGroup::emittBoosterParticles() {
    // An emitter left over from an earlier boost is used again, since `stopBoosterParticles` stops
    // it without removing it.
    if (!boosterEmitter)
        boosterEmitter = add<Emitter>(engine, boosterParticles);
    boosterEmitter->toBack();
    boosterEmitter->trailSpace = trailSpace;
    // The parent is read in every frame, so the group must not leave it while the boost runs.
    boosterStep.listen(enterFrame, [this] { boosterEmitter->setAngle(parent()->rotation); });
    boosterEmitter->start();
}

void CharacterGroup::stopBoosterParticles() {
    boosterStep.clear();
    if (boosterEmitter)
        boosterEmitter->stop();
}

void CharacterGroup::jump() {
    if (data.jumpParticles.empty())
        return;
    // Ends the step of the previous jump. It has to come before the new listeners, which would
    // otherwise be cleared by it at once.
    events.dispatch(eventRemoveEmitterEf);
    jumpStep.listen(eventRemoveEmitterEf, [this] { jumpStep.clear(); });
    jumpStep.listen(enterFrame, [this] {
        jumpEmitters.update();
        // The update has just dropped the emitters that ended, so an empty set means the jump's
        // particles are over and the step can end.
        if (jumpEmitters.isEmpty())
            events.dispatch(eventRemoveEmitterEf);
    });
    for (const CharacterEmitter& definition : data.jumpParticles) {
        Emitter& emitter = jumpEmitters.start(definition);
        emitter.trailSpace = trailSpace;
        // Without this the set would not empty by itself, and the frame updates would go on after
        // the particles ended.
        emitter.removesItselfWhenEnded = true;
    }
}

void CharacterGroup::deathAnimation(Group* stage) {
    auto& burst = (stage ? *stage : *parent()).add<Emitter>(engine, deathParticles);
    if (stage) {
        // The stage has its own coordinates, so the group's origin is converted into them.
        burst.moveTo(stage->contentToLocal(localToContent()));
        burst.setScale(stagedDeathBurstReach);
    }
    // A character shown at 0.1 still bursts at 0.3.
    burst.scaleSizes(std::max(shownScaleOf(*this), smallestDeathBurst));
    burst.removesItselfWhenEnded = true;
    burst.start();
    layers.remove();
}

void CharacterGroup::setFillColor(Color color) {
    if (layers)
        layers->setFillColor(color);
}

} // namespace tombrelle
