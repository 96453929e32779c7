// The avatar of one run. It rides the ring that reports its place, jumps, falls and bursts.
#pragma once

#include "engine/display/actor.hpp"

namespace tombrelle {

class CharacterGroup;
class SlowMotionVignette;
struct CharacterDefinition;
struct RepositionHero;
struct RunFlags;
class Toolkit;

struct HeroStage {
    Point origin;          // of the ring field, in the group that holds the hero
    double scale = 1;      // of the ring field
    Group& particlesGroup; // in content coordinates, above the core
    Group& sceneView;      // takes the slow-motion vignette
};

class Hero : public Actor {
public:
    // Built at the field's origin and scale, with its character too small to see until `startGame`.
    // `chooseCharacterForRun` tells which character is to play.
    Hero(Toolkit& toolkit, const RunFlags& runFlags, const CharacterDefinition& data, const HeroStage& stage);

    const CharacterDefinition& data;

    // From the hero to the core, kept here by the camera.
    double distanceY = 0;

    // The character pops up. The hero is in its parent by now.
    void startGame();

    // The character's jump particles, unless the booster runs.
    void jump();

    // The hero takes its new ring at once, and the character slides after it from `jumpOffset` below.
    bool isJumping() const { return jumpSlide.isRunning(); }
    double jumpOffset() const;

    bool isDead() const { return dead; }

    void startBoosterAnim();
    void stopBoosterAnim();

    // On the screen.
    Point getPosition() const { return localToContent(); }

protected:
    void finalize() override;

private:
    void reposition(const RepositionHero& report);
    void slideIn(double distance, double newScale);
    void gameOver(bool ringRemoved);
    void deathAnimation(bool ringRemoved);

    const RunFlags& runFlags;
    HeroStage stage;
    CharacterGroup& heroImg;
    Handle<SlowMotionVignette> vignette;

    Transition jumpSlide;
    Transition jumpScaling;
    Transition popUpOrFall;
    bool gameOverSeen = false;
    bool dead = false;
};

} // namespace tombrelle
