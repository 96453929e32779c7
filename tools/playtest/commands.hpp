// The driver's text interface: a command in, a JSON answer out.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace tombrelle {

class Playtest;

// The answer holds `ok`, the game's time and the log, which is emptied. A bad command is answered, never thrown.
nlohmann::json runCommand(Playtest& game, const std::string& line);

// One line for each command.
std::string describeCommands();

} // namespace tombrelle
