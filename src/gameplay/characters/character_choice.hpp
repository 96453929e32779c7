// Which character plays the next run.
#pragma once

namespace tombrelle {

class Player;
class Random;
struct CharacterDefinition;
struct CharacterSelection;

// One of the owned characters, never the random entry.
const CharacterDefinition& chooseRandomCharacter(const Player& player, Random& random);

// A character just won, which this uses up; else a random one when the player asked for that; else the selected one.
const CharacterDefinition& chooseCharacterForRun(const Player& player, CharacterSelection& selection, Random& random);

} // namespace tombrelle
