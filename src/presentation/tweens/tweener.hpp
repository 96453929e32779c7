// Plays frame tweens on one display object. Its owner keeps it beside the object; when either goes, the tween ends
// in silence.
#pragma once

#include "engine/display/display_object.hpp"
#include "presentation/tweens/tween_engine.hpp"

namespace tombrelle {

enum class TweenPhase { next, loop, ended };

struct TweenOptions {
    bool repeats = false;
    Callback onStart;
    Callback onComplete;
    Callback onCancel;
    std::function<void(TweenPhase phase, int frame)> listener; // hears `loop` and `ended` a moment later
};

enum class TweenEnd { completed, cancelled, silent };

class Tweener {
public:
    Tweener(TweenEngine& engine, DisplayObject& object) : engine(engine), object(object) {}

    // Table frames per step; 0 holds the tween. A transition may move it.
    double tweenSpeed = 1;

    // Keeps the tween under a name, which is a literal. Silently stops what is playing and resets the speed to 1.
    void apply(const FrameTween& tween, std::string_view name);

    // Starts over when a tween is playing. After a finish it does nothing until the next `apply`.
    void playTween(std::string_view name, TweenOptions options = {});

    // Applies and plays in one go.
    void play(const FrameTween& tween, TweenOptions options = {});

    // Leaves the object where it stands.
    void finishTween(TweenEnd end = TweenEnd::completed);

    bool isPlaying() const { return current && object; }

private:
    friend class TweenEngine;

    struct Anim {
        std::string_view name;
        FrameTween tween;
    };

    struct Pose {
        Point position;
        double rotation = 0;
    };

    // Answers whether the tween has reached its end.
    bool stepTweenObject();
    void applyFrame(int frame);
    void snapToGoal();
    void tellLater(TweenPhase phase);
    void stop();

    TweenEngine& engine;
    Handle<DisplayObject> object;
    std::vector<Anim> anims;
    bool isApplied = false;

    Lifetime playing;
    Lifetime lifetime;
    std::optional<FrameTween> current;
    TweenOptions options;
    double tweenCount = 1;
    int lastTween = 0;
    std::optional<Pose> tweenCheck; // where the present cycle began
};

} // namespace tombrelle
