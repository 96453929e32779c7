/*
 * Runs the wheel from one number, `angle`, which a finger, a coast or a snap may move. Each frame
 * `step` brings it up to date and `follow` applies it to the rings, replacing slots when another
 * character comes nearest. A drag or a coast ends in `snapTo`, and a finished snap ends in
 * `comeToRest`, the one place where the wheel is marked as resting. While a snap plays, the slot
 * ring's rotation leads and `angle` copies it.
 */
#include "collection/characters/wheel/character_wheel.hpp"

#include "core/events/sound_events.hpp"
#include "core/profile/player.hpp"
#include "presentation/toolkit.hpp"

#include <glm/geometric.hpp>

namespace tombrelle {
namespace {

constexpr double tilt = -35;
constexpr double snapTime = 500;
constexpr double spinTime = 1000;
constexpr double flashTime = 250;
constexpr double dimPointerAlpha = 0.5;

// A finger that taps the avatar may tremble this far before it counts as dragging.
constexpr double tapSlop = 8;

} // namespace

CharacterWheel::CharacterWheel(Toolkit& toolkit, const Player& player, const CharacterDefinition& openingCharacter,
                               Hooks hooks)
    : Actor(toolkit.engine), toolkit(toolkit), player(player), hooks(std::move(hooks)),
      track(player.characters.charactersGetAllData()), innerRings(add<InnerRings>(toolkit)), slotRing(add<Group>()),
      pointer(addPointer()), currentPlace(track.openingPlace(openingCharacter.id)), angle(track.angleAt(currentPlace)),
      snap(toolkit.WNtween, slotRing) {
    moveTo({-220, 2 * toolkit.screen.y + toolkit.screen.height - 110});
    rotation = tilt;
    // The slots come before the colours, which are read from the current slot's character.
    refillSlots();
    refreshColors();
    follow();
    scope.listen(enterFrame, [this] { step(); });
}

DisplayObject& CharacterWheel::addPointer() {
    Image& border = toolkit.addImage(*this, "character-platform-border.png", {.x = wheelRadius});
    border.rotation = 90;
    return border;
}

void CharacterWheel::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began && !finger) {
        finger = touch.id;
        isCoasting = false;
        // A tap counts only on an owned character of a resting wheel. Before the first snap has
        // ended the wheel is not at rest, so no tap gets through.
        avatarTapPending = isAtRest && !current().locked && current().isUnder(touch.position);
        fling.grab(touch.position.y);
    }
    if (finger != touch.id || touch.phase == TouchPhase::began)
        return;

    if (touch.phase == TouchPhase::moved) {
        drag(touch);
        return;
    }
    // Any phase but `began` and `moved` lifts the finger, yet only `ended` counts as a tap. The
    // finger is released before the hook runs.
    letGo();
    if (avatarTapPending && touch.phase == TouchPhase::ended)
        callIfSet(hooks.onAvatarTap);
}

void CharacterWheel::drag(const Touch& touch) {
    if (avatarTapPending && glm::distance(touch.position, touch.start) <= tapSlop)
        return;
    // Once past the slop the tap is lost for good, even if the finger comes back.
    avatarTapPending = isAtRest = false;
    // The snap must end before `angle` changes, or `step` would overwrite it with the ring's
    // rotation.
    snap.finishTween(TweenEnd::cancelled);
    pointer.alpha = dimPointerAlpha;
    angle -= fling.drag(touch.position.y);
}

// Does nothing when no finger is down, so it may be called twice.
void CharacterWheel::letGo() {
    if (!std::exchange(finger, {}))
        return;
    fling.release(scope.now());
    // A touch without a drag leaves a resting wheel at rest and a running snap running. A finger
    // that stopped a coast lets it go on from here, and so to a snap.
    isCoasting = !isAtRest && !snap.isPlaying();
}

// The order matters: `follow` comes last so that it shows this frame's angle, whichever source
// moved it.
void CharacterWheel::step() {
    if (finger)
        fling.sample(scope.now());
    if (isCoasting) {
        if (const std::optional<double> turn = fling.coast(scope.now()))
            angle -= *turn;
        else
            snapTo(track.findNearest(angle), snapTime, TweenEase::inOutQuad);
    }
    if (snap.isPlaying())
        angle = -slotRing.rotation;
    follow();
}

// The player must own the character by now, because a refilled slot asks the profile whether to
// draw the lock.
void CharacterWheel::spinTo(const CharacterDefinition& character, Spin spin) {
    for (const Slot& slot : slots)
        if (slot.view->data.id == character.id && slot.view->locked)
            fillSlot(slot.place);

    stop();
    pointer.alpha = dimPointerAlpha;
    const int place = spin == Spin::opening ? track.placeAhead(character.id, currentPlace)
                                            : track.placeOf(character.id, currentPlace);
    snapTo(place, spinTime, TweenEase::outQuad);
}

// Without its finger, the touch that was dragging is ignored until a new one begins.
void CharacterWheel::stop() {
    finger.reset();
    isCoasting = false;
    snap.finishTween(TweenEnd::cancelled);
}

// The slot ring plays a frame tween, and the inner rings and the slots follow its rotation every frame.
void CharacterWheel::snapTo(int place, double time, TweenEase ease) {
    isCoasting = isAtRest = false;
    // The tween turns the ring by a difference, so the ring must first stand at the present angle.
    // From 30 to a place at 50 it starts at -30, turns by -20 and ends at -50.
    slotRing.rotation = -angle;
    snap.apply(toolkit.WNtween.newTween({.rotation = angle - track.angleAt(place), .time = time, .ease = ease}),
               "snaping");
    snap.playTween("snaping", {.onComplete = [this] {
                       // Takes the tween's final rotation, which may be later than the one `step`
                       // last copied.
                       angle = -slotRing.rotation;
                       comeToRest();
                   }});
}

void CharacterWheel::follow() {
    slotRing.rotation = -angle;
    innerRings.follow(slotRing.rotation);
    for (const Slot& slot : slots)
        if (slot.view)
            slot.view->clearEdges(toolkit.screen.bounds(), notesKeepClearOf);

    const int nearest = track.findNearest(angle);
    if (nearest == currentPlace)
        return;
    // Set before the calls below, since the slots, the colours and `current` all go by it. A frame
    // that passes several places still gives one change and one sound.
    currentPlace = nearest;
    refillSlots();
    refreshColors();
    callIfSet(hooks.onCurrentChanged);
    events.dispatch(eventTypeSoundUnlockingWheel);
}

// `follow` goes first, so that the particles, the pointer and the hook all concern the character
// where the wheel ended.
void CharacterWheel::comeToRest() {
    follow();
    isAtRest = true;
    for (const Slot& slot : slots)
        slot.view->stopEmitting();
    current().emittParticles();
    pointer.alpha = current().locked ? dimPointerAlpha : 1;
    callIfSet(hooks.onRest);
}

// Keeps eight places on either side. Going from 20 to 21 builds only place 29, in the slot that
// held 12.
void CharacterWheel::refillSlots() {
    constexpr int reach = wheelSlotCount / 2;
    for (int place = currentPlace - reach; place <= currentPlace + reach; ++place) {
        const Slot& slot = slots[WheelTrack::slotOf(place)];
        // An unused slot also says place 0, so the place alone does not prove that it is filled.
        if (!slot.view || slot.place != place)
            fillSlot(place);
    }
}

void CharacterWheel::rebuild() {
    for (Slot& slot : slots) {
        slot.pictureTarget.reset(); // made anew too, since a phone may have dropped it
        fillSlot(slot.place);
    }
    // The new views have no particles yet, and a resting wheel will not call `comeToRest` again by
    // itself.
    if (isAtRest)
        current().emittParticles();
}

void CharacterWheel::fillSlot(int place) {
    const CharacterDefinition& character = track.characterAt(place);
    Slot& slot = slots[WheelTrack::slotOf(place)];
    const SlotOptions options{.angle = track.angleAt(place),
                              .locked = !player.ownsCharacter(character.id),
                              .onLike = [this, &character] { callIfSet(hooks.onLike, character); },
                              .pictureTarget = &slot.pictureTarget};
    // Only the view is replaced; the picture target stays with the slot for later use.
    slot.view.remove();
    slot.place = place;
    slot.view = slotRing.add<WheelSlot>(toolkit, character, options);
}

void CharacterWheel::refreshColors() {
    pointer.setFillColor(ChooserColors(current().data).pale);
    innerRings.show(current().data);
}

void CharacterWheel::flashPointer(Callback callback) {
    // The transition of a replaced flash is cleared, so its callback is dropped and the buttons
    // wait for the new one.
    cancelFlash();
    events.dispatch(eventTypeSoundUnlockedArrow);
    flash = addPointer();
    flash->setFillColor(ChooserColors(current().data).flash);
    flashing.transition(*flash,
                        {.scale = 2, .alpha = 0, .time = flashTime, .onComplete = [this, then = std::move(callback)] {
                             flash.remove();
                             toolkit.switchButtons(true);
                             callIfSet(then);
                         }});
}

// Does not switch the buttons on; that happens only when a flash runs to its end.
void CharacterWheel::cancelFlash() {
    flashing.clear();
    flash.remove();
}

} // namespace tombrelle
