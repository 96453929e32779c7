// The offer on the screen: it grows in, counts down to a heartbeat, shrinks away and removes itself.
#pragma once

#include "engine/display/actor.hpp"
#include "gameplay/revive/revive_rule.hpp"

namespace tombrelle {

class ReviveButton;
class Text;
class Toolkit;

enum class ReviveAnswer { taken, ranOut };

class ReviveOffer : public Actor {
public:
    struct Callbacks {
        Callback onLeaving;
        std::function<void(ReviveAnswer)> onGone;
    };

    ReviveOffer(Toolkit& toolkit, RevivePayment payment, Callbacks callbacks);

private:
    void growIn();
    void startCountdown();
    void beat();
    void leave(ReviveAnswer answer);

    Toolkit& toolkit;
    Callbacks callbacks;
    Text& title;
    ReviveButton& button;
    Scope& countdown = makeScope();
    Scope& heartbeat = makeScope();
};

} // namespace tombrelle
