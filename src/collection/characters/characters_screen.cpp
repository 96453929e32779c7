/*
 * Turns the wheel's reports and the player's taps into a stored choice, and guards that path with
 * a single input lock. A spin, a draw, the stars offer and the way out set the lock, and while it
 * is set the screen refuses touches and closing. The wheel drives the screen through hooks: a
 * change at the pointer recolours it, coming to rest stores the character, and a tap on the avatar
 * leaves with it. New characters come from a draw or a liked page, and both end in a spin to the
 * selected one.
 */
#include "collection/characters/characters_screen.hpp"

#include "collection/characters/draw/character_unlock_machine.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/social_pages.hpp"
#include "engine/loop/engine_events.hpp"
#include "presentation/alerts.hpp"
#include "presentation/buttons/back_arrow.hpp"
#include "presentation/toolkit.hpp"

#include <fmt/core.h>

namespace tombrelle {
namespace {

constexpr double wheelGrowTime = 500;
constexpr double headerInset = 120; // from the right edge to the middle of the counter, the title and the button
constexpr double headerWidth = 206;
constexpr double counterY = 35; // below the top edge
constexpr double titleSize = 62;
// Between the counter's box and the title's, whose top holds the accents of the capitals.
constexpr double titleClearance = 2;
constexpr double unlockButtonBelowTitle = 70;

PopupStyle styleFor(const PopupOptions& options) {
    using Overlay = PopupStyle::Overlay;
    return {.overlay = options.openedFromMainMenu ? Overlay::none : Overlay::swallowsTouches, .overlayAlpha = 1};
}

} // namespace

CharactersScreen::CharactersScreen(const CharactersScreenNeeds& needs, const PopupOptions& options)
    : PopupScreen(needs.toolkit, options, styleFor(options)), needs(needs),
      counter(toolkit.addText(*this, std::string(), {.fontSize = 30})),
      title(toolkit.addText(*this, texts::menuCharactersScreenArrowsText,
                            {.fontSize = titleSize, .maxWidth = headerWidth})),
      wheel(add<CharacterWheel>(toolkit, needs.player, *needs.selection.selectedCharacterData, wheelHooks())),
      backArrow(add<BackArrow>(toolkit, [this] { close(); })) {
    name = "charactersScreen";
    addTouchArea();
    // Built after the wheel, because its first colours come from the character at the wheel's
    // pointer.
    unlockButton = add<UnlockPlate>(toolkit, needs.player, ChooserColors(wheel.current().data),
                                    ButtonOptions{.name = "unlockButton",
                                                  .callback = [this] { unlockNewCharacter(); },
                                                  .checker = [this] { return takesInput(); }});
    arrangeHeader();
    refreshColors();
    // Starts tiny so that moveIn() can grow it to full size.
    wheel.setScale(properties::tinyScale);
    spinToSelected(CharacterWheel::Spin::opening);

    // The draw sends this as it hides. The spin's lock then replaces the draw's, and it is lifted
    // when the wheel comes to rest; without this event the screen would stay locked after a draw.
    scope.listen(eventSpinCharactersChooser, [this] { spinToSelected(); });
    scope.listen(systemEvent, [this](const SystemEvent& event) {
        // The locked avatars are snapshots, which a phone may drop while the game is away.
        if (event.type == SystemEventType::applicationResume)
            wheel.rebuild();
    });
}

// An unseen rectangle behind everything else catches the touches that the buttons do not take, and
// passes them to the wheel. It must be hit-testable explicitly, being invisible.
void CharactersScreen::addTouchArea() {
    Rectangle& area = toolkit.addBackdrop(*this, Color::transparent());
    area.isVisible = false;
    area.isHitTestable = true;
    area.toBack();
    scope.onTouch(area, [this, &area](const Touch& touch) {
        if (!takesInput())
            return false;
        // With the focus on the area, a drag goes on reaching the wheel when the finger moves over
        // a button.
        if (touch.phase == TouchPhase::began)
            toolkit.engine.touches.setFocus(area, touch.id);
        wheel.onTouch(touch);
        return true;
    });
}

CharacterWheel::Hooks CharactersScreen::wheelHooks() {
    return {.onCurrentChanged = [this] { refreshColors(); },
            .onRest = [this] { setCurrentPart(); },
            .onAvatarTap = [this] { leaveWithCurrent(); },
            .onLike = [this](const CharacterDefinition& character) { like(character); }};
}

void CharactersScreen::arrangeHeader() {
    const Bounds screen = toolkit.screen.bounds();
    // Each part starts as far beyond the right edge as it will rest inside it: with the edge at
    // 640, it slides from 760 to 520.
    const auto fromTheRight = [&screen](double below) {
        return Stagger::Path{.from = {screen.xMax + headerInset, screen.yMin + below},
                             .rest = {screen.xMax - headerInset, screen.yMin + below}};
    };
    // By the title's full size, so that it stands at one height in every language, however much a long one shrinks.
    const double titleY = counterY + (counter.height() + title.height()) / 2 + titleClearance;
    // With a counter 36 high and a title 74 high, the title stands at 35 + 55 + 2 = 92 and the
    // button at 162.
    const double unlockButtonY = titleY + unlockButtonBelowTitle;
    header.slide(backArrow, {.from = backArrow.outPosition, .rest = backArrow.inPosition}, {});
    // Uses the place where the arrow will rest, since the arrow itself has not moved in yet.
    wheel.keepNotesClearOf(Bounds::around(backArrow.inPosition, backArrow.icon.boundsInParent().size()));
    // In each of these three pairs the numbers add up to 4, so the order of leaving is the reverse
    // of the order of coming: the counter is first in and last out.
    header.slide(counter, fromTheRight(counterY), {.in = 0, .out = 4});
    header.slide(title, fromTheRight(titleY), {.in = 2, .out = 2});
    header.slide(*unlockButton, fromTheRight(unlockButtonY), {.in = 4, .out = 0});
}

void CharactersScreen::moveIn(Callback onEnded) {
    scope.transition(wheel, {.scale = 1, .time = wheelGrowTime, .ease = Ease::outQuad});
    header.moveIn(scope, std::move(onEnded));
}

void CharactersScreen::moveOut(Callback onEnded) {
    scope.transition(wheel, {.scale = properties::tinyScale, .time = wheelGrowTime, .ease = Ease::outQuad});
    header.moveOut(scope, std::move(onEnded));
}

// Reached by the back arrow as well as by a tap on the avatar. The lock keeps touches off the
// wheel while the screen moves out.
void CharactersScreen::onClosing() {
    lockInput(Lock::leaving);
    wheel.stop();
    wheel.cancelFlash();
    tellMenuOfChoice();
}

// Once, when the player leaves: by the avatar already before the pointer's flash.
void CharactersScreen::tellMenuOfChoice() {
    // The exchange sets the flag and hands back its old value. After a tap on the avatar the flag
    // is already up, so the second call, from onClosing(), sends nothing.
    if (!std::exchange(menuIsTold, true))
        events.dispatch(eventReplaceCharacterOnMainMenu);
}

// The wheel must let go of a drag in progress, because the touch area ignores the touches that
// would have ended it.
void CharactersScreen::lockInput(Lock reason) {
    inputLock = reason;
    wheel.letGo();
}

void CharactersScreen::refreshColors() {
    const ChooserColors colors(wheel.current().data);
    counter.setFillColor(colors.pale);
    title.setFillColor(colors.pale);
    backArrow.icon.setFillColor(colors.pale);
    backArrow.setColors(colors.pale, colors.pressed);
    if (unlockButton)
        unlockButton->takeColors(colors);
}

void CharactersScreen::setCurrentPart() {
    // A wheel that runs out behind the draw must not replace the character that is being won.
    if (inputLock == Lock::draw)
        return;
    // Rest lifts the spin's lock and no other: one set for the alert or for leaving stays until
    // its own callback clears it.
    if (inputLock == Lock::spin)
        inputLock = Lock::none;

    // A locked character may stand at the pointer but is not stored, so the earlier choice
    // remains.
    if (wheel.current().locked) {
        toolkit.switchButtons(true);
        events.dispatch(eventTypeSoundLockedArrow);
        return;
    }
    const CharacterDefinition& character = wheel.current().data;
    needs.player.setValue(keys::chosenCharacter, character.id);
    needs.player.setValue(keys::randomCharacterChosen, character.random);
    // The selection holds a pointer and no copy, so the definition has to outlive this screen.
    needs.selection.selectedCharacterData = &character;
    toolkit.switchButtons(false);
    wheel.flashPointer();
}

void CharactersScreen::spinToSelected(CharacterWheel::Spin spin) {
    // The random entry is nobody's prize, so it counts on neither side.
    const Player& player = needs.player;
    // With 6 entries in the player's table and 41 characters in all, the random one included in
    // both, the counter reads 5/40.
    counter.setText(
        fmt::format("{}/{}", player.getValue(keys::charactersTable).size() - 1, player.characters.count() - 1));
    if (player.checkIfAllCharactersUnlocked())
        unlockButton.remove();

    // Locked before the spin starts, because setCurrentPart() lifts this lock at rest. Set
    // afterwards, it could outlast a spin that ended at once.
    lockInput(Lock::spin);
    wheel.spinTo(*needs.selection.selectedCharacterData, spin);
}

void CharactersScreen::leaveWithCurrent() {
    lockInput(Lock::leaving);
    toolkit.switchButtons(false);
    tellMenuOfChoice();
    wheel.flashPointer([this] {
        // mayClose() refuses under any lock, so the one that protected the flash has to go before
        // close().
        inputLock = Lock::none;
        close();
    });
}

void CharactersScreen::unlockNewCharacter() {
    if (!canAffordDraw(needs.player))
        offerStars();
    else if (openCharacterDraw({toolkit, needs.player, needs.selection}, {.fromCharactersScreen = true}))
        lockInput(Lock::draw);
}

void CharactersScreen::offerStars() {
    // Either answer to the offer lifts this lock. Accepting also hands over to the stars shop,
    // whose close callback leads back here.
    lockInput(Lock::alert);
    const auto openStarsShop = [this] { events.dispatch(showIAPScreen, {.closeCallback = comeBack()}); };
    needs.alerts.offerStars(scope.guard([this, openStarsShop] {
        inputLock = Lock::none;
        wheel.cancelFlash();
        // The stars shop switches the buttons itself.
        handOver(openStarsShop, ButtonsMeanwhile::asTheyAre);
    }),
                            scope.guard([this] { inputLock = Lock::none; }));
}

void CharactersScreen::like(const CharacterDefinition& character) {
    const bool opened = character.like == publisherPage
                            ? needs.likePublisherPage()
                            : needs.socialPages.socialPluginOpen(SocialService::facebook, character.like.value_or(""));
    if (!opened)
        return;

    // The simulator unlocks at once. Elsewhere the unlock waits until the application resumes,
    // which is when the player comes back from the page.
    if (needs.socialPages.device.isSimulator) {
        unlockLiked(character);
        return;
    }
    // Drops an earlier wait, so if two pages are opened before a resume, only the later character
    // is unlocked.
    awaitingLike.clear();
    awaitingLike.listen(systemEvent, [this, &character](const SystemEvent& event) {
        if (event.type != SystemEventType::applicationResume)
            return;
        awaitingLike.clear();
        unlockLiked(character);
    });
}

void CharactersScreen::unlockLiked(const CharacterDefinition& character) {
    Player& player = needs.player;
    // Inserted before the events go out, so that their listeners already find the character in the
    // table.
    player.editValue(keys::charactersTable).insert(character.id);
    events.dispatch(eventTypeCharacterUnlocked, {.character = character.id});
    events.dispatch(eventTypeGACharacterUnlockedByLike, {.url = character.like.value_or("")});
    events.dispatch(eventTypeGACharacterUnlocked, {.unlocked_characters_number = player.getUnlockedCharactersCount()});

    // Has to be set before spinToSelected(), which reads it to know where to turn.
    needs.selection.selectedCharacterData = &character;
    player.setValue(keys::chosenCharacter, character.id);
    spinToSelected();
    toolkit.switchButtons(true);
}

} // namespace tombrelle
