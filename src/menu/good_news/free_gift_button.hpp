// Counts down to the next of the six free gifts, and then pays it out at a tap.
#pragma once

#include "core/profile/player.hpp"
#include "engine/text/text.hpp"
#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

// "04:09", and "1:04:09" for a wait of an hour or more.
std::string countdownText(UnixSeconds seconds);

class FreeGiftButton : public GoodNewsButton {
public:
    // The player has to have a gift waiting.
    FreeGiftButton(Toolkit& toolkit, Player& player, const WallClock& clock);

    bool active() const override { return state == State::ready; }
    void touch(const Callback& callback) override { open(callback); }
    void stopTimers() override { timers.clear(); }
    void animIconLoopStart() override;
    void animIconLoopStop() override;

private:
    enum class State { countingDown, ready, opened };

    void countDown();
    void update();
    void bumpLabel();
    void becomeReady();
    void open(const Callback& callback);
    void payOut();
    void leave(const Callback& callback);
    void slideOut(const std::function<void(bool arrived)>& onEnded);
    void restart(bool slideBack);

    Player& player;
    const WallClock& clock;
    Image& icon;
    Text& label;
    Handle<Group> rewardLine;
    WaitingGift waiting;
    State state = State::countingDown;
    Transition bump;
    Scope& timers = makeScope();
    Scope& attention = makeScope();
};

} // namespace tombrelle
