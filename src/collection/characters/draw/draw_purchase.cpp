/*
 * Checks whether a draw can be paid for, and carries one out against the profile. The purchase
 * picks the winner first, then records the character and the payment, tells the listeners, and
 * stores the profile at the end. The returned sectors and result are what the show needs to play
 * the same outcome.
 */
#include "collection/characters/draw/draw_purchase.hpp"

#include "core/events/analytics_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/properties/economy.hpp"
#include "engine/loop/dispatcher.hpp"

namespace tombrelle {
namespace {

constexpr int price = properties::currencyCharacterUnlockAmount;

} // namespace

bool canAffordDraw(const Player& player) {
    return player.getValue(keys::currencyCounter) >= price;
}

bool canBuyDraw(const Player& player) {
    return canAffordDraw(player) && !player.checkIfAllCharactersUnlocked();
}

BoughtDraw buyDraw(Player& player, CharacterSelection& selection, Dispatcher& events, Random& random) {
    BoughtDraw draw{.sectors = drawSectors(player.charactersLeftToDraw())};
    draw.result = chooseDrawResult(draw.sectors, player.getValue(keys::charactersUnlockedByUserCount), random);
    // Holds a character only if somebody was left to draw, hence the need for `canBuyDraw`
    // beforehand.
    const CharacterDefinition& won = *draw.result.character;

    player.editValue(keys::charactersTable).insert(won.id);
    selection.selectedCharacterData = &won;
    player.setIncrValue(keys::currencyCounter, -price);
    player.setIncrValue(keys::charactersUnlockedByUserCount, 1);
    // Sent after the price is taken, because `UnlockPlate` answers by reading the balance again.
    events.dispatch(eventTypeAnimateUpdateCurrency, {.value = -price});
    player.setValue(keys::unlockCharacterButtonIgnoreCount, 0);
    // The count includes the new character, which is in the table by now.
    events.dispatch(eventTypeGACharacterUnlocked, {.unlocked_characters_number = player.getUnlockedCharactersCount()});

    // With random choice on, the win is set as the one-time character and the stored choice is
    // left as it was.
    if (player.getValue(keys::randomCharacterChosen))
        selection.oneTimeCharacter = &won;
    else
        player.setValue(keys::chosenCharacter, won.id);
    // Written before the wheel turns, so that a game lost meanwhile neither draws again nor keeps the price.
    player.store();
    return draw;
}

} // namespace tombrelle
