// What the achievements use of the rest of the game.
#pragma once

namespace tombrelle {

class Player;
class Toolkit;
struct BuildSettings;
struct ChallengeFlags;
struct Device;
struct RunFlags;

struct AchievementNeeds {
    Toolkit& toolkit;
    Player& player;
    const Device& device;
    const BuildSettings& settings;
    const RunFlags& run;
    const ChallengeFlags& challenges;
};

} // namespace tombrelle
