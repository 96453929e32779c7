// The menu's button that shows how much of the game is done, and celebrates each gain.
#pragma once

#include "presentation/buttons/disc_button.hpp"
#include "presentation/widgets/accurate_counter.hpp"

namespace tombrelle {

class Player;

class StatisticButtonWidget : public DiscButton {
public:
    StatisticButtonWidget(Toolkit& toolkit, Player& player, Callback callback);

    void changeColor() override;

private:
    void updateAndAnimate();
    void animate(double gain);
    void countGain(double gain);
    void settle();
    void stopAnimation();
    void scaleTo(double scale, Callback onComplete);

    Player& player;
    double lastTotalStatsCompletedPercentage;
    AccurateCounter& figure;
    Handle<Text> gainText;
    Scope& animation = makeScope();
    bool animating = false;
    bool animateAgain = false;
};

} // namespace tombrelle
