// The game as a returning player finds it, in the menu, and the runs such a player plays from there.
#pragma once

#include "playtest/playtest.hpp"

#include <memory>

namespace tombrelle {

class Bot;

// Past the tutorial, with every power-up on sale.
PlaytestOptions returningPlayer(PlaytestOptions options = {});

// Waits for the menu to come to rest, answering any dialog on the way.
std::unique_ptr<Playtest> openMenu(PlaytestOptions options = returningPlayer());

// From the menu, or from whatever covers it, the start of a run. Answers the dialogs and closes the screens that come
// in the way: the daily reward, the good news.
void startRunFromMenu(Playtest& game, Bot& bot);

// From the menu, or from whatever covers it, a run to that score, or less when the bot falls sooner, and then a fall.
// Answers the dialogs and closes the screens that come in the way: the daily reward, the good news.
void playRun(Playtest& game, Bot& bot, int score);

} // namespace tombrelle
