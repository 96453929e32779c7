// What the menu knows of the widget in the slot beside its start button. A widget overrides the hooks it needs.
#pragma once

#include "presentation/buttons/disc_button.hpp"

namespace tombrelle {

class GoodNewsButton : public DiscButton {
public:
    // Starts at its out position. Options without colours get the accent ones.
    GoodNewsButton(Toolkit& toolkit, double discScale, ButtonOptions options);

    // Both are measured from the centre of the menu.
    Point inPosition;
    Point outPosition;

    Transition moveTransition;    // along with the whole menu
    Transition onboardTransition; // into or out of the slot alone

    // Where a slide into the slot starts and a slide out of it ends.
    double offScreenX() const;

    virtual void removeMe() { removeSelf(); }

    // The idle loop, which runs while the menu is in.
    virtual void animIconLoopStart() {}
    virtual void animIconLoopStop() {}

    // The pulse.
    virtual void animate() {}
    virtual void stopAnimation() {}

    virtual void stopTimers() {}

    // Claims what the widget offers without a tap. A gift calls back once it has paid out and left.
    virtual void touch(const Callback& /*callback*/) {}

    // A gift that is ready to be opened.
    virtual bool active() const { return false; }

    // A video that the player has started.
    virtual bool adWatched() const { return false; }

    // A challenge's reward.
    virtual bool rewardsCharacter() const { return false; }
    virtual bool holdsUnclaimedStars() const { return false; }

    // Asked when the menu starts to move out: whether the widget goes along. It may drop a pending exit of its own.
    virtual bool joinMoveOut() { return true; }

    // The widget went along and is out of sight.
    virtual void onMovedOut() {}
};

} // namespace tombrelle
