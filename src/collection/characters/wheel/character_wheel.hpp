// The chooser's wheel. It follows the finger, coasts, and snaps the nearest character under its pointer. Only the 17
// characters around that one are ever built.
#pragma once

#include "collection/characters/wheel/inner_rings.hpp"
#include "collection/characters/wheel/wheel_fling.hpp"
#include "collection/characters/wheel/wheel_slot.hpp"
#include "collection/characters/wheel/wheel_track.hpp"
#include "presentation/tweens/tweener.hpp"

namespace tombrelle {

class Player;

class CharacterWheel : public Actor {
public:
    struct Hooks {
        Callback onCurrentChanged;
        Callback onRest;      // a snap or a spin has ended
        Callback onAvatarTap; // of the owned character at the pointer
        std::function<void(const CharacterDefinition&)> onLike;
    };

    // Stands some way before the character that it will open with.
    CharacterWheel(Toolkit& toolkit, const Player& player, const CharacterDefinition& openingCharacter, Hooks hooks);

    // The slot nearest to the pointer.
    WheelSlot& current() const { return *slots[WheelTrack::slotOf(currentPlace)].view; }

    // Follows the first finger that goes down, and ignores the others.
    void onTouch(const Touch& touch);

    // As if the finger had lifted.
    void letGo();

    // Shows the character as owned and turns to it. The opening spin turns ahead; any later one passes all the
    // characters between the two in the order of the list, whichever way that is.
    enum class Spin { opening, alongTheList };
    void spinTo(const CharacterDefinition& character, Spin spin);

    // Stands still where it is, and does not come to rest.
    void stop();

    // Builds every slot anew.
    void rebuild();

    // Where the back arrow is drawn at rest, on the screen: no lock or caption lies under it.
    void keepNotesClearOf(const Bounds& arrow) { notesKeepClearOf = arrow; }

    // An echo of the pointer swells and fades, and then the buttons are switched on. It replaces a running one.
    void flashPointer(Callback callback = {});
    void cancelFlash();

private:
    struct Slot {
        int place = 0;
        Handle<WheelSlot> view;
        std::shared_ptr<Texture> pictureTarget; // for the next locked character that it takes
    };

    DisplayObject& addPointer();
    void drag(const Touch& touch);
    void step();
    void snapTo(int place, double time, TweenEase ease);
    void follow();
    void comeToRest();
    void refillSlots();
    void fillSlot(int place);
    void refreshColors();

    Toolkit& toolkit;
    const Player& player;
    Hooks hooks;
    const WheelTrack track;

    InnerRings& innerRings;
    Group& slotRing;
    DisplayObject& pointer;
    std::array<Slot, wheelSlotCount> slots;
    Handle<DisplayObject> flash;
    Scope& flashing = makeScope();

    int currentPlace;
    double angle; // along the track, under the pointer
    WheelFling fling;
    Tweener snap; // turns the slot ring, which the rest of the wheel follows
    std::optional<int> finger;
    bool isAtRest = false;
    bool isCoasting = false;
    bool avatarTapPending = false;
    Bounds notesKeepClearOf = Bounds::nothing();
};

} // namespace tombrelle
