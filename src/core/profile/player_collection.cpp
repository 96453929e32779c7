// Which characters the player has still to win, and which power-ups are within reach.
#include "core/profile/player.hpp"
#include "core/util/numbers.hpp"
#include "engine/failure.hpp"

namespace tombrelle {

// The saved id has to exist among the definitions: there is no fallback character, and an unknown
// id panics.
const CharacterDefinition& Player::chosenCharacter() const {
    const CharacterDefinition* chosen = characters.getCharacterDataById(getValue(keys::chosenCharacter));
    if (!chosen)
        panic("a character was chosen that does not exist");
    return *chosen;
}

// Shared by the challenge characters and the daily reward, which differ only in the category they
// pass. Definitions keep the order in which the category lists them.
CharacterList Player::notOwned(CategoryId category) const {
    CharacterList list = characters.inCategory(category);
    std::erase_if(list, [this](const CharacterDefinition* character) { return ownsCharacter(character->id); });
    return list;
}

CharacterList Player::charactersLeftToDraw() const {
    CharacterList list;
    for (const CharacterDefinition& character : characters.charactersGetAllData())
        if (character.canBeDrawn() && !ownsCharacter(character.id))
            list.push_back(&character);
    return list;
}

// Only characters that can be drawn count here. One that cannot be drawn may still be missing when
// this answers true.
bool Player::checkIfAllCharactersUnlocked() const {
    return charactersLeftToDraw().empty();
}

std::string Player::getUnlockedCharactersCount() const {
    return threeDigits(std::ssize(getValue(keys::charactersTable)));
}

CharacterList Player::prepareCharacterChallenges() const {
    return notOwned(properties::charactersChallengeIndex);
}

CharacterList Player::getSecretCharactersList() const {
    return characters.inCategory(CategoryId::secret);
}

std::optional<int> Player::getSecretCharacterIndex(std::string_view name) const {
    const CharacterList secrets = getSecretCharactersList();
    const auto found = std::ranges::find(secrets, name, &CharacterDefinition::name);
    // Positions count from 1, so the first secret character answers 1. An unknown name answers
    // nothing rather than 0.
    return found == secrets.end() ? std::nullopt : std::optional<int>(found - secrets.begin() + 1);
}

CharacterList Player::getCharactersToUnlockByDailyReward() const {
    return notOwned(properties::dailyRewardCharacterUnlockIndex);
}

bool Player::checkIfAnySecretCharacterToUnlock() const {
    return !getCharactersToUnlockByDailyReward().empty();
}

bool Player::canAffordPowerup() const {
    return std::ranges::any_of(powerups.powerupsData, [this](const PowerupDefinition& powerup) {
        // A power-up without a next price is passed over, so it never counts as affordable.
        const std::optional<int> price = nextPowerupPrice(powerup.id);
        return price && *price < getValue(keys::currencyCounter);
    });
}

bool Player::canAffordMostExpensivePowerup() const {
    std::optional<int> highest;
    // An empty optional compares less than any price, so power-ups without a next price do not
    // disturb the maximum. If none has a price, highest stays empty and the answer is false.
    for (const PowerupDefinition& powerup : powerups.powerupsData)
        highest = std::max(highest, nextPowerupPrice(powerup.id));
    return highest && *highest < getValue(keys::currencyCounter);
}

const PowerupDefinition* Player::getPowerupToUpgrade() const {
    const PowerupDefinition* lowest = nullptr;
    for (const PowerupDefinition& powerup : powerups.powerupsData) {
        const std::optional<int> price = nextPowerupPrice(powerup.id);
        const bool affordable = price && *price <= getValue(keys::currencyCounter);
        // The lowest level wins among the affordable ones, whatever they cost. The comparison is
        // strict, so a tie keeps the earlier definition: with affordable levels 2, 1 and 1, the
        // second is chosen. If nothing is affordable, the result is null.
        if (affordable && (!lowest || powerupLevel(powerup.id) < powerupLevel(lowest->id)))
            lowest = &powerup;
    }
    return lowest;
}

} // namespace tombrelle
