// All there is to one character: its name, how it is won, its layers and their animation, and its particles.
#pragma once

#include "core/definitions/character_category.hpp"
#include "engine/geometry.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tombrelle {

// Everybody owns these two.
inline constexpr int randomCharacterId = 1;
inline constexpr int defaultCharacterId = 2;

struct ImageKeyframe {
    double percent = 0;
    std::optional<Point> position; // added to the layer's own
    std::optional<Hsb> color;
    std::optional<double> scale;
    std::optional<double> alpha;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
};

struct ParticleKeyframe {
    double percent = 0;
    std::optional<Hsb> startColor;
    std::vector<std::pair<std::string, double>> properties; // by their names in a particle definition
};

// One looping track.
template <typename Keyframe>
struct KeyframeAnimation {
    double time = 0;                 // above 0
    std::vector<Keyframe> keyframes; // by rising percent, from 0 to at most 100
};

struct CharacterImageLayer {
    std::string image; // below graphics/characters/
    Size size{120, 120};
    Point anchor{0.5, 0.5};
    Point position{0, 0};
    std::optional<KeyframeAnimation<ImageKeyframe>> imageAnimation;
};

struct CharacterEmitter {
    Point position{0, 0};
    std::string emitterPath; // below graphics/particleDefinitions/
    bool particlesInFrontOfCharacter = false;
    bool particlesRotateWithCharacter = false;
    std::optional<KeyframeAnimation<ParticleKeyframe>> particleAnimation;
};

struct CharacterDefinition {
    const CharacterCategory& category() const { return categoryOf(categoryIdx); }
    bool isChallengeReward() const { return categoryIdx == properties::charactersChallengeIndex; }
    bool canBeDrawn() const { return categoryIdx <= properties::drawnCategories.back() && !like && !random; }

    int id = 0;
    std::string name;
    bool random = false; // stands for "any character that I own"
    CategoryId categoryIdx = CategoryId::common;
    std::optional<std::string> description;
    std::optional<std::string> like; // the social page that wins it

    double alpha = 1;
    std::vector<CharacterImageLayer> images; // bottom first
    std::vector<CharacterEmitter> passiveParticles;
    std::vector<CharacterEmitter> jumpParticles;
    double fullImageOffsetX = 0;
    double fullImageOffsetY = 0;

    // Colours for the pieces of the ring it lands on, and for the one piece under it.
    std::vector<Hsb> changeAllPlatforms;
    std::vector<Hsb> changeTouchedPlatforms;

    // For a character that is also sold for money.
    std::optional<std::string> iap_code;
    std::optional<int> iap_tier;
};

} // namespace tombrelle
