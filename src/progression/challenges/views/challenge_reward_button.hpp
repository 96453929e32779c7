// The reward for a completed challenge, in the menu's slot for good news: stars, or a character.
#pragma once

#include "core/properties/economy.hpp"
#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

class Player;
struct CharacterSelection;

class ChallengeRewardButton : public GoodNewsButton {
public:
    // Holds the reward of the challenge completed last. A character is won at once, and `regenerateCharacter` is
    // called to show it in the menu. With `slideInNow` the button comes in by itself and then claims itself.
    ChallengeRewardButton(Toolkit& toolkit, Player& player, CharacterSelection& selection, bool slideInNow,
                          const Callback& regenerateCharacter);

    void touch(const Callback& callback) override;
    void stopAnimation() override;

    bool rewardsCharacter() const override { return rewardType == ChallengeReward::character; }
    bool holdsUnclaimedStars() const override { return !rewardsCharacter() && !rewardGranted; }
    bool joinMoveOut() override;
    void onMovedOut() override;

private:
    enum class Claim { tapped, automatic, hurried };

    void winCharacter(CharacterSelection& selection, const Callback& regenerateCharacter);
    void offerStars();
    void slideIn();
    void claim(Claim how);
    void payStars(double stayTime);
    void challengeRewardHidden();

    Player& player;
    ChallengeReward rewardType;
    bool rewardGranted = false;
    bool claimedByTap = false;
    Scope& entrance = makeScope(); // the pulse and the slide in
    Transition ownSlide;
    Timer countUp;
    Timer fadeTransStartTimer;
    Transition fadeTrans;
};

} // namespace tombrelle
