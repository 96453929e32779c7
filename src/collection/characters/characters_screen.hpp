// The character chooser: shows the whole collection on a wheel, keeps the character it comes to rest on as the choice
// for the next runs, and offers the ways to win more.
#pragma once

#include "collection/characters/unlock_plate.hpp"
#include "collection/characters/wheel/character_wheel.hpp"
#include "presentation/motion/stagger.hpp"
#include "presentation/screens/popup_screen.hpp"

namespace tombrelle {

class Alerts;
class BackArrow;
struct CharacterSelection;
struct SocialPages;

struct CharactersScreenNeeds {
    Toolkit& toolkit;
    Player& player;
    CharacterSelection& selection;
    const Alerts& alerts;
    const SocialPages& socialPages;
    std::function<bool()> likePublisherPage; // whether a page was opened
};

class CharactersScreen : public PopupScreen {
public:
    // Opened from anywhere but the menu, it brings a dark backdrop.
    CharactersScreen(const CharactersScreenNeeds& needs, const PopupOptions& options);

private:
    // What keeps the player from turning the wheel, buying a draw and leaving.
    enum class Lock { none, spin, draw, alert, leaving };

    void moveIn(Callback onEnded) override;
    void moveOut(Callback onEnded) override;
    bool mayClose() const override { return inputLock == Lock::none; }
    void onClosing() override;

    void addTouchArea();
    CharacterWheel::Hooks wheelHooks();
    void arrangeHeader();
    bool takesInput() const { return inputLock == Lock::none && screenShown() && !trans(); }
    void lockInput(Lock reason);

    void refreshColors();
    void setCurrentPart();
    void spinToSelected(CharacterWheel::Spin spin = CharacterWheel::Spin::alongTheList);
    void leaveWithCurrent();
    void tellMenuOfChoice();

    void unlockNewCharacter();
    void offerStars();
    void like(const CharacterDefinition& character);
    void unlockLiked(const CharacterDefinition& character);

    CharactersScreenNeeds needs;
    Text& counter;
    Text& title;
    CharacterWheel& wheel;
    BackArrow& backArrow;
    Handle<UnlockPlate> unlockButton; // until nothing is left to draw
    Stagger header;
    Lock inputLock = Lock::none;
    bool menuIsTold = false;
    Scope& awaitingLike = makeScope();
};

} // namespace tombrelle
