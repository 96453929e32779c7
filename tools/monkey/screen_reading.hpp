// What the monkey makes of the screen: what a player could press, what the stars counter shows, and a description
// of it all for a fault report.
#pragma once

#include "playtest/playtest.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tombrelle {

std::string describe(Playtest& game);

bool isOnScreen(const SeenObject& object, const Screen& screen);

// The named objects that can be seen.
std::vector<SeenObject> pressable(Playtest& game);

// The number that the stars counter shows, read off the texts that lie on it.
std::optional<int> shownBalance(const Sight& sight);

} // namespace tombrelle
