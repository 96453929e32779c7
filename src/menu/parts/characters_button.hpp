// The menu's way to the characters, showing the silhouette of the one who plays next.
#pragma once

#include "presentation/buttons/disc_button.hpp"

namespace tombrelle {

class Player;
struct CharacterSelection;

class CharactersButton : public DiscButton {
public:
    CharactersButton(Toolkit& toolkit, const Player& player, const CharacterSelection& selection, Callback callback);

    void rebuildPreview();

    // The button makes room once the power-ups button stands beside it.
    void fitBeside(bool powerupsButton) { setDiscScale(powerupsButton ? 0.4 : 0.46); }

    // Such a preview is out of date after the next run.
    bool showsOneTimeCharacter() const { return oneTime; }

private:
    const Player& player;
    const CharacterSelection& selection;
    bool oneTime = false;
};

} // namespace tombrelle
