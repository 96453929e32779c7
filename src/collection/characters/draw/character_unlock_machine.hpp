// The show of a paid draw: a wheel of the categories spins and stops, the character is revealed, and a tap closes it.
#pragma once

#include "collection/characters/draw/draw_purchase.hpp"
#include "engine/display/actor.hpp"
#include "engine/display/image.hpp"
#include "engine/text/text.hpp"

namespace tombrelle {

class CharacterGroup;
class Toolkit;

struct DrawNeeds {
    Toolkit& toolkit;
    Player& player;
    CharacterSelection& selection;
};

struct DrawOptions {
    bool fromCharactersScreen = false;
    Callback afterDrawCallback; // the character has grown in
    Callback hideCallback;      // the draw has closed
};

// Buys a draw and shows it on top of everything. Answers false, with nothing charged, when none can be bought.
bool openCharacterDraw(const DrawNeeds& needs, DrawOptions options);

// Only a show: it changes nothing in the profile.
class CharacterUnlockMachine : public Actor {
public:
    CharacterUnlockMachine(Toolkit& toolkit, BoughtDraw draw, DrawOptions options);

private:
    DisplayObject& addWheel();
    void moveIn();
    void spin();
    void nameCategoryAtPointer();
    void writeLabel(CategoryId category, Color color);
    void announceCategory();
    void reveal();
    void hide();

    Toolkit& toolkit;
    const BoughtDraw draw;
    const CharacterDefinition& won;
    DrawOptions options;

    DisplayObject& backdrop;
    DisplayObject& wheel;
    Group& hub;
    Image& pointer;
    Group& label; // moves and swells, while its text keeps the scale at which it fits
    Text& labelText;
    CategoryId labelCategory = CategoryId::common;
    Handle<CharacterGroup> avatar;
    bool awaitsTap = false;
};

} // namespace tombrelle
