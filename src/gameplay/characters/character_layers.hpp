// A character's pictures, stacked bottom first, each following its own keyframe track.
#pragma once

#include "core/definitions/character_definition.hpp"
#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"

namespace tombrelle {

class Engine;

class CharacterLayers : public Actor {
public:
    // A picture that cannot be loaded is left out. Layers that are taken away while they move stop the animations
    // of every character, unless they `goQuietly`, as those of the chooser's wheel do.
    CharacterLayers(Engine& engine, const std::vector<CharacterImageLayer>& layers, bool goQuietly);

    void animate();
    void stopAnimation();

    // Holds the first pose, without the layers that are invisible in it.
    void freeze();

protected:
    void finalize() override;

private:
    struct AnimatedLayer {
        const KeyframeAnimation<ImageKeyframe>* track;
        Point home;
        Image* image;
    };

    void pose(double elapsed);

    std::vector<AnimatedLayer> animated;
    double startTime = 0;
    bool isMoving = false;
    bool goQuietly;
};

} // namespace tombrelle
