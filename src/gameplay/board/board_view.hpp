// The board's display tree: the ground, the ring field, the core and the score, in the two groups the camera moves.
#pragma once

#include "gameplay/rings/ring_field.hpp"

namespace tombrelle {

struct SetPlatformsAlpha;

class BoardView {
public:
    // Of the ring field and of every hero.
    static constexpr double platformsScale = 0.5;

    BoardView(const FieldContext& context, Group& sceneView);

    Group& sceneView;
    DisplayObject& background;
    Group& boardRootGroup;
    Group& boardGroup;
    RingField& field;
    DisplayObject& core;
    Text& scoreText;
    Group& particlesGroup;

    // Where the root group lies when the camera is neither panned nor zoomed.
    Point menuFraming() const;

    void showScore(int score);
    void scoreMultiplicateEffect(int score);
    void fadeScoreIn();
    void fadeScoreOutLater();

    void flashAndShakeScreen();

private:
    void setPlatformsAlpha(const SetPlatformsAlpha& fade);
    void shake(std::size_t step);

    Toolkit& toolkit;
    Scope scope;
    Transition fieldFade;
    Transition coreFade;
    Transition scoreFade;
    double bannerRoom;
};

} // namespace tombrelle
