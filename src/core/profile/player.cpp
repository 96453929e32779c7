#include "core/profile/player.hpp"

#include "core/events/analytics_events.hpp"
#include "core/log.hpp"
#include "core/util/numbers.hpp"

#include <algorithm>

namespace tombrelle {

Player::Player(Options& options, Dispatcher& events, const WallClock& clock, const Characters& characters,
               const Powerups& powerups)
    : characters(characters), powerups(powerups), options(options), events(events), clock(clock) {
    dropImpossibleValues();
}

void Player::dropImpossibleValues() {
    std::set<int>& owned = editValue(keys::charactersTable, doNotWriteToFile);
    std::erase_if(owned, [this](int id) { return !characters.getCharacterDataById(id); });
    if (std::ranges::all_of(owned, [](int id) { return id == randomCharacterId; }))
        owned = keys::charactersTable.initial;
    if (!characters.getCharacterDataById(getValue(keys::chosenCharacter)))
        removeValue(keys::chosenCharacter, doNotWriteToFile);

    PowerupLevels& levels = editValue(keys::powerupsUnlockedData, doNotWriteToFile);
    for (const PowerupDefinition& powerup : powerups.powerupsData) {
        const int freeLevel = keys::powerupsUnlockedData.initial[powerup.id];
        levels[powerup.id] = std::clamp(levels[powerup.id], freeLevel, powerup.topLevel());
    }

    // These count positions in lists, or are divided by.
    for (const ProfileKey<int>* key :
         {&keys::freeGiftIndex, &keys::charactersUnlockedByUserCount, &keys::lastCompletedChallengeIndex,
          &keys::lastTaskCompleted, &keys::timesPlayed})
        if (getValue(*key) < key->initial)
            setValue(*key, key->initial, doNotWriteToFile);
}

void Player::noteChange(Write write) {
    options.noteChange();
    if (write == Write::soon)
        options.scheduleFlush();
}

void Player::setIncrValue(const ProfileKey<int>& key, int amount, Write write) {
    // Going through a real number makes a sum that is too large stop at the largest one.
    setValue(key, rounded(static_cast<double>(getValue(key)) + amount), write);
}

bool Player::achievementSendEventOnly(int typeId) const {
    const std::vector<AchievementRecord>& records = getValue(keys::achievements);
    return typeId >= 1 && typeId <= std::ssize(records) && records[typeId - 1].requestOnly;
}

void Player::dailyRewardGranted(int day) {
    std::vector<DailyRewardDay>& calendar = editValue(keys::dailyRewards);
    if (!consistent(day >= 1 && day <= std::ssize(calendar), "The calendar has no such day"))
        return;
    calendar[day - 1].granted = true;
    setValue(keys::lastTimeDailyRewardGranted, clock.now());
    events.dispatch(eventTypeGADailyRewardGranted, {.day = day});
}

std::optional<WaitingGift> Player::chooseFreeGiftData() {
    const int index = getValue(keys::freeGiftIndex);
    if (index > std::ssize(properties::freeGiftData))
        return waitingGift = std::nullopt;

    // A wait that began after now was timed by a clock set ahead, or is seen by one set back: it is never longer than
    // the gift's own, so it begins again now, and a later launch keeps that.
    const UnixSeconds now = clock.now();
    const std::optional<UnixSeconds> saved = getValue(keys::freeGiftTimestamp);
    const UnixSeconds start = std::min(saved.value_or(now), now);
    setValue(keys::freeGiftTimestamp, start, saved > start ? Write::soon : doNotWriteToFile);
    setValue(keys::freeGiftIndex, index, doNotWriteToFile);

    const FreeGift& gift = properties::freeGiftData.at(index - 1);
    return waitingGift = WaitingGift{gift, start + gift.time};
}

std::optional<WaitingGift> Player::getFreeGiftData() const {
    return getValue(keys::freeGiftTimestampUnlock) ? std::nullopt : waitingGift;
}

} // namespace tombrelle
