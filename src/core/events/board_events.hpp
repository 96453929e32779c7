// What the board, the ring field, the hero and the power-ups tell each other, and what the menu asks of them.
#pragma once

#include "engine/loop/event.hpp"

namespace tombrelle {

inline constexpr Event<> eventTypeEnableBoardTouch{"eventTypeEnableBoardTouch"};
inline constexpr Event<> eventTypeDisableBoardTouch{"eventTypeDisableBoardTouch"};
inline constexpr Event<> eventTypeScoreTextInstantFade{"eventTypeScoreTextInstantFade"};
inline constexpr Event<> eventTypeScoreRecolor{"eventTypeScoreRecolor"};
inline constexpr Event<> eventTypeCleanLastCapturedScreen{"eventTypeCleanLastCapturedScreen"};

struct SetPlatformsAlpha {
    double alpha = 1;
    double time = 500;
    double coreDelay = 0;

    void describe(Fields& fields) const { fields("alpha", alpha)("time", time)("coreDelay", coreDelay); }
};
inline constexpr Event<SetPlatformsAlpha> eventTypeSetPlatformsAlpha{"eventTypeSetPlatformsAlpha"};

struct FinalizeBoard {
    double percentValue = 0; // from 0 to 1

    void describe(Fields& fields) const { fields("percentValue", percentValue); }
};
inline constexpr Event<FinalizeBoard> eventTypeEnterFrameFinalizeBoard{"eventTypeEnterFrameFinalizeBoard"};

// Sent in every frame, in the ring field's coordinates. Once the hero's ring is removed there is no place to tell.
struct RepositionHero {
    double x = 0;
    double y = 0;
    std::optional<double> yCam; // the way back to the last ring, on the first frame after a jump
    double rotation = 0;
    double scale = 1;
    bool withinPlatform = true;
    bool ringRemoved = false;

    void describe(Fields& fields) const {
        fields("x", x)("y", y)("yCam", yCam)("rotation", rotation)("scale", scale)("withinPlatform", withinPlatform)(
            "ringRemoved", ringRemoved);
    }
};
inline constexpr Event<RepositionHero> eventTypeRepositionHero{"eventTypeRepositionHero"};

struct RepositionHeroFinished {
    bool powerupBoosterInitial = false;

    void describe(Fields& fields) const { fields("powerupBoosterInitial", powerupBoosterInitial); }
};
inline constexpr Event<RepositionHeroFinished> eventTypeRepositionHeroFinished{"eventTypeRepositionHeroFinished"};

inline constexpr Event<> eventTypeStopCharacterAnimations{"eventTypeStopCharacterAnimations"};
inline constexpr Event<> eventRemoveEmitterEf{"eventRemoveEmitterEf"};

inline constexpr Event<> eventTypeStartSlowmotionAnim{"eventTypeStartSlowmotionAnim"};
inline constexpr Event<> eventTypeStopSlowmotionAnim{"eventTypeStopSlowmotionAnim"};
inline constexpr Event<> eventTypeSlowmotionFinished{"eventTypeSlowmotionFinished"};
inline constexpr Event<> reenableBoosters{"reenableBoosters"};
inline constexpr Event<> finishAllPowerups{"finishAllPowerups"};

struct DeltaChangeHue {
    double deltaHue = 0;
    bool finalChange = false;

    void describe(Fields& fields) const { fields("deltaHue", deltaHue)("finalChange", finalChange); }
};
inline constexpr Event<DeltaChangeHue> eventTypeDeltaChangeHue{"eventTypeDeltaChangeHue"};
inline constexpr Event<> eventTypeSetHueFromInnerRing{"eventTypeSetHueFromInnerRing"};
inline constexpr Event<> eventTypeSetHueFromOuterRing{"eventTypeSetHueFromOuterRing"};

struct HueAnimationSpeed {
    bool enable = false;

    void describe(Fields& fields) const { fields("enable", enable); }
};
inline constexpr Event<HueAnimationSpeed> replaceHueAnimationSpeed{"replaceHueAnimationSpeed"};

} // namespace tombrelle
