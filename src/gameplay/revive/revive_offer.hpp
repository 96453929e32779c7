// The offer on the screen: it grows in, counts down to a heartbeat, shrinks away and removes itself.
#pragma once

#include "core/properties/revive.hpp"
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

    static constexpr double buttonDelay = 800;
    static constexpr double titleDelay = 1000;

    // From its appearance to the soonest moment at which a revive taken at once can start the run again.
    static constexpr double soonestRevive =
        std::max(buttonDelay, titleDelay) + properties::reviveScreenShowTime + properties::reviveScreenTransTime;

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
