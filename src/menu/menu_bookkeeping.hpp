// What the menu settles in the profile each time it moves in.
#pragma once

namespace tombrelle {

class Dispatcher;
class Player;
struct CharacterSelection;

void selectChosenCharacter(Player& player, CharacterSelection& selection);

// The challenge bar animates from a snapshot of the progress at the last move-in, unless that was another challenge.
void dropStaleChallengeSnapshot(Player& player);
void takeChallengeSnapshot(Player& player);

void enablePowerupsWhenDue(Player& player);

// Tells the analytics of the tenth of the game that the player has reached, once.
void reportProgress(Player& player, Dispatcher& events);

} // namespace tombrelle
