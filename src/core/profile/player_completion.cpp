// How much of the game the player has done.
#include "core/events/game_network_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/ladder.hpp"
#include "core/util/numbers.hpp"

namespace tombrelle {
namespace {

// A whole of zero gives 0 instead of a division by zero, as with an empty list of achievements.
double share(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

double percentageOf(const AchievementRecord& record) {
    // Success counts in full, whatever the progress says. Otherwise 1 step of 3 gives 33, and a
    // record without a step count gives 0.
    return record.success ? 100 : rounded(share(record.progress(), record.incremental.value_or(0)) * 100);
}

} // namespace

CharactersStats Player::getCharactersStats() const {
    // Characters that every player starts with count neither as won nor as winnable. With 2 given,
    // 12 in all and 7 held, 5 of 10 are won, which is 50 percent.
    const int given = std::ssize(keys::charactersTable.initial);
    const int won = std::max<int>(std::ssize(getValue(keys::charactersTable)) - given, 0);
    return {roundedTo(share(won, characters.count() - given) * 100, 0), won};
}

PowerupsStats Player::getPowerupsStats(int decimals) const {
    const int given = keys::powerupsUnlockedData.initial.total();
    const int unlocked = getValue(keys::powerupsUnlockedData).total() - given;
    // Starting below zero takes the given levels out of the total, just as they are taken out of
    // the unlocked ones.
    int stages = -given;
    for (const PowerupDefinition& powerup : powerups.powerupsData)
        stages += powerup.topLevel();
    // The decimals apply to the share before it becomes a percentage: with 2 decimals, a third
    // gives 0.33 and so 33 percent.
    return {roundedTo(share(unlocked, stages), decimals) * 100, unlocked == stages};
}

double Player::getChallengesStats(int decimals) const {
    return roundedTo(share(getValue(keys::lastCompletedChallengeIndex), properties::allChallengesCount), decimals) *
           100;
}

double Player::getAchievementsStats(int decimals) const {
    const std::vector<AchievementRecord>& records = getValue(keys::achievements);
    double sum = 0;
    for (const AchievementRecord& record : records)
        sum += percentageOf(record);
    // The sum is already in percent, so dividing by the number of records gives their mean and
    // needs no further factor.
    return roundedTo(share(sum, records.size()), decimals);
}

double Player::getStatsTotalCompleted(int decimals) const {
    // The four parts weigh the same, however many items each has. They use their default rounding;
    // the decimals given here only shape the final mean.
    const double sum =
        getCharactersStats().percentage + getPowerupsStats().percentage + getChallengesStats() + getAchievementsStats();
    return roundedTo(sum / 4, decimals);
}

void Player::updateProgressLeaderboard(Callback callback) {
    // The leaderboard gets tenths of a percent as a whole number: 43.7 is sent as 437. Rounding
    // again removes what the multiplication may leave behind the point.
    events.dispatch(saveProgressLeaderBoardEvent,
                    {.value = rounded(getStatsTotalCompleted(1) * 10), .callback = std::move(callback)});
}

void Player::updateChallengesLeaderboard(Callback callback) {
    events.dispatch(saveChallengesLeaderBoardEvent,
                    {.value = getValue(keys::lastCompletedChallengeIndex), .callback = std::move(callback)});
}

} // namespace tombrelle
