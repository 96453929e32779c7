// Which character plays the next run.
#pragma once

namespace tombrelle {

class Player;
class Random;
struct CharacterDefinition;

// One of the owned characters, never the random entry.
const CharacterDefinition& chooseRandomCharacter(const Player& player, Random& random);

} // namespace tombrelle
