// What the ring field needs from the rest of the game.
#pragma once

namespace tombrelle {

class DottedRingsTweens;
class Player;
class Theme;
class Toolkit;
struct RunFlags;

struct FieldContext {
    Toolkit& toolkit;
    Theme& theme;
    Player& player;
    RunFlags& runFlags;
    DottedRingsTweens& dottedRingsTweens;
};

} // namespace tombrelle
