// What the ring field needs from the rest of the game.
#pragma once

namespace tombrelle {

class DottedRingsTweens;
class Player;
class TweenEngine;
struct RunFlags;
struct Toolkit;

struct FieldContext {
    Toolkit& toolkit;
    Player& player;
    RunFlags& runFlags;
    TweenEngine& tweens;
    DottedRingsTweens& dottedRingsTweens;
};

} // namespace tombrelle
