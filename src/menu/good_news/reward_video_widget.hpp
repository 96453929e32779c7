// Offers stars for watching a video, once.
#pragma once

#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

class Player;

class RewardVideoWidget : public GoodNewsButton {
public:
    // The answer is awaited in `lasting`, so that a watched video pays even when the widget is gone by then.
    RewardVideoWidget(Toolkit& toolkit, Player& player, Scope& lasting);

    bool adWatched() const override { return pressed; }
    void animIconLoopStart() override;
    void animIconLoopStop() override;

private:
    void watchVideo();
    void reward();
    void showReward();
    void leave();
    void settle();
    void finalize() override { settle(); }

    Player& player;
    Scope& lasting;
    Image& icon;
    bool pressed = false;
    bool isCountOwed = false; // credited, and not yet counted on the counter
    Scope& beat = makeScope();
    Scope& rocking = makeScope();
};

} // namespace tombrelle
