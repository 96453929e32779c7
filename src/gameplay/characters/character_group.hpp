// Shows one character: a soft shadow, its animated picture layers and its particles.
#pragma once

#include "engine/display/actor.hpp"
#include "gameplay/characters/character_emitters.hpp"

namespace tombrelle {

class CharacterLayers;
class Toolkit;

struct CharacterOptions {
    bool charactersScreen = false; // it sits on the chooser's wheel
    bool locked = false;           // it holds its first pose
    bool withoutShadow = false;
};

enum class WithParticles { no, yes };

// Its particles take their size from the scales of its parent and its grandparent, and their angle from its parent.
class CharacterGroup : public Actor {
public:
    // Nothing moves until `startCharacterAnimations`. The group is placed at the definition's offset.
    CharacterGroup(Toolkit& toolkit, const CharacterDefinition& data, CharacterOptions options = {});

    const CharacterDefinition& data;

    void startCharacterAnimations(WithParticles withParticles = WithParticles::yes);
    void stopCharacterAnimations();
    void imageAnimation();

    void emittParticles();
    void stopEmitting();
    void fadeParticles();
    void emittBoosterParticles();
    void stopBoosterParticles();
    void jump();

    // Emitters started from now on leave their trails in that object's coordinates instead of on the screen.
    void setTrailSpace(DisplayObject& space) { trailSpace = space; }

    // The layers go for good. A burst takes their place in the parent, or in `stage` when one is given.
    void deathAnimation(Group* stage = nullptr);

    // Tints the layers, but neither the shadow nor the particles.
    void setFillColor(Color color) override;

private:
    void stopFollowing();

    Engine& engine;
    CharacterOptions options;
    Handle<CharacterLayers> layers;
    Handle<DisplayObject> trailSpace;

    CharacterEmitters passiveEmitters;
    CharacterEmitters jumpEmitters;
    Handle<Emitter> boosterEmitter;
    Scope& passiveStep = makeScope();
    Scope& jumpStep = makeScope();
    Scope& boosterStep = makeScope();
};

} // namespace tombrelle
