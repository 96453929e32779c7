#include "progression/challenges/milestones.hpp"

#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"

namespace tombrelle {
namespace {

void topUpOnce(Player& player, Dispatcher& events, const ProfileKey<bool>& done, int price) {
    if (player.getValue(done))
        return;
    player.setValue(done, true);

    // The reward of the challenge before is about to be paid.
    const int missing = price - (player.getValue(keys::currencyCounter) + properties::currencyChallengeRewardAmount);
    if (missing <= 0)
        return;
    player.setIncrValue(keys::currencyCounter, missing, doNotWriteToFile);
    // A flush: this comes as the menu moves in, whose frames must not wait for the disk.
    player.flush();
    events.dispatch(eventTypeStarsCountChangedManually, {.value = player.getValue(keys::currencyCounter)});
}

} // namespace

bool isSoldOut(const Player& player, int number) {
    return (number == buyCharacterChallenge && player.checkIfAllCharactersUnlocked()) ||
           (number == unlockPowerUpChallenge && player.getPowerupsStats().allUnlocked);
}

void topUpStars(Player& player, Dispatcher& events) {
    const int current = player.getValue(keys::lastCompletedChallengeIndex) + 1;
    if (current == buyCharacterChallenge)
        topUpOnce(player, events, keys::challenge4MissingStarsAdded, properties::currencyCharacterUnlockAmount);
    else if (current == unlockPowerUpChallenge)
        topUpOnce(player, events, keys::challenge7MissingStarsAdded,
                  isSoldOut(player, current) ? 0 : properties::levelOnePowerupCost);
}

} // namespace tombrelle
