// The player's scores, and what is counted in runs.
#include "core/profile/player.hpp"
#include "core/util/local_time.hpp"
#include "core/util/numbers.hpp"

namespace tombrelle {
namespace {

void enterRanking(std::vector<int>& ranking, int value, std::size_t places) {
    ranking.push_back(value);
    std::ranges::sort(ranking, std::greater());
    ranking.resize(std::min(ranking.size(), places));
}

double meanWith(double meanSoFar, double count, double value) {
    return (meanSoFar * count + value) / (count + 1);
}

} // namespace

int Player::getTodaysBestScore() {
    if (getValue(keys::lastDayPlayed) != localTime(clock.now()).dayOfYear)
        setValue(keys::todaysBestScore, 0, doNotWriteToFile);
    return getValue(keys::todaysBestScore);
}

double Player::getAverageScore(std::optional<int> decimals) const {
    const double average = getValue(keys::averageScore);
    return decimals ? roundedTo(average, *decimals) : average;
}

void Player::setBestScore(int score) {
    setValue(keys::averageScore, meanWith(getAverageScore(), getTimesPlayed(), score), doNotWriteToFile);
    setIncrValue(keys::timesPlayed, 1, doNotWriteToFile);
    setIncrValue(keys::totalScore, score, doNotWriteToFile);

    setValue(keys::newBestScore, score > getBestScore(), doNotWriteToFile);
    setValue(keys::bestScore, std::max(score, getBestScore()), doNotWriteToFile);
    setValue(keys::todaysBestScore, std::max(score, getTodaysBestScore()), doNotWriteToFile);
    setValue(keys::lastDayPlayed, localTime(clock.now()).dayOfYear, doNotWriteToFile);

    enterRanking(editValue(keys::top10Stars, doNotWriteToFile), currentSession.stars, 10);
    enterRanking(editValue(keys::top10Powerups, doNotWriteToFile), currentSession.powerups, 10);
    enterRanking(editValue(keys::top10Scores, doNotWriteToFile), score, 10);
    enterRanking(editValue(keys::top100Scores, doNotWriteToFile), score, 100);
}

void Player::handleStatistics(PickupKind pickup) {
    const bool isStar = pickup == PickupKind::star;
    ++(isStar ? currentSession.stars : currentSession.powerups);
    setIncrValue(isStar ? keys::starsPickedUp : keys::powerupsPickedUp, 1, doNotWriteToFile);

    double& average = editValue(isStar ? keys::averageCurrency : keys::averagePowerups, doNotWriteToFile);
    average = meanWith(average, getTimesPlayed(), 1);
}

double Player::averageTopScore() const {
    return mean(getValue(keys::top10Scores));
}

double Player::averageScore() const {
    return mean(getValue(keys::top100Scores));
}

double Player::averageTopCurrency() const {
    return mean(getValue(keys::top10Stars));
}

double Player::averageTopPowerups() const {
    return mean(getValue(keys::top10Powerups));
}

} // namespace tombrelle
