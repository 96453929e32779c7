// One day on the daily reward screen, and the little show with which its reward is handed over.
#pragma once

#include "core/profile/daily_reward_day.hpp"
#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"

namespace tombrelle {

class Toolkit;
struct CharacterDefinition;

class DailyRewardRow : public Actor {
public:
    struct Look {
        Size size;
        Color stripColor;
        int dayNumber = 1;
        int daysAhead = 0; // 0 for today, 1 for tomorrow
    };

    DailyRewardRow(Toolkit& toolkit, const DailyRewardDay& entry, const Look& look);

    Rectangle& bg;

    void animateStarsReward(Callback onEnded);

    // `winCharacter` is called at the moment of the reveal, and answers who is to be shown.
    void animateSecretReward(std::function<const CharacterDefinition&()> winCharacter, Callback onEnded);

private:
    void addDay();
    void addStars(int amount);
    void addSecret();
    Image& addCheckMark(bool withLabelBelow);
    DisplayObject& addCornerLabel(bool isToday, double labelY);
    double markX() const;

    void lightUp(Callback onEnded);
    void shake(Point rest);
    void reveal(const CharacterDefinition& character);

    Toolkit& toolkit;
    Look look;
    Group& face;                      // all that is dimmed until its day is claimed
    Handle<DisplayObject> rewardText; // on a day of stars, the count together with its star
    Handle<DisplayObject> rewardImage;
    Scope& shaking = makeScope();
};

} // namespace tombrelle
