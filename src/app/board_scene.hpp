// Opens the game's only scene: the board, with the menu above it.
#pragma once

namespace tombrelle {

struct Modules;

void openBoardScene(Modules& modules);

} // namespace tombrelle
