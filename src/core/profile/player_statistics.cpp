// The player's scores, and what is counted in runs.
#include "core/profile/player.hpp"
#include "core/util/local_time.hpp"
#include "core/util/numbers.hpp"

namespace tombrelle {
namespace {

// Keeps the ranking in descending order and drops what falls below the last place. Taking the
// smaller size keeps a short ranking from being padded with zeros: 40 entered into 50, 30 gives
// 50, 40, 30.
void enterRanking(std::vector<int>& ranking, int value, std::size_t places) {
    ranking.push_back(value);
    std::ranges::sort(ranking, std::greater());
    ranking.resize(std::min(ranking.size(), places));
}

// The count is the number of values before this one: a mean of 10 over 4 values, joined by 20,
// becomes 60 / 5 = 12.
double meanWith(double meanSoFar, double count, double value) {
    return (meanSoFar * count + value) / (count + 1);
}

} // namespace

// Reading can write: if the last run was on another day, the stored best is reset to 0 first. The
// day itself is left alone, since only a finished run moves it on.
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
    // The average has to come before timesPlayed is raised, because it needs the number of runs
    // without this one.
    setValue(keys::averageScore, meanWith(getAverageScore(), getTimesPlayed(), score), doNotWriteToFile);
    setIncrValue(keys::timesPlayed, 1, doNotWriteToFile);
    setIncrValue(keys::totalScore, score, doNotWriteToFile);

    // Compared before bestScore is raised, or no score could ever exceed it. Equalling the best is
    // not a new best.
    setValue(keys::newBestScore, score > getBestScore(), doNotWriteToFile);
    setValue(keys::bestScore, std::max(score, getBestScore()), doNotWriteToFile);
    // This has to precede the update of lastDayPlayed. Otherwise the day would already match, and
    // the best of an earlier day would pass for today's.
    setValue(keys::todaysBestScore, std::max(score, getTodaysBestScore()), doNotWriteToFile);
    setValue(keys::lastDayPlayed, localTime(clock.now()).dayOfYear, doNotWriteToFile);

    enterRanking(editValue(keys::top10Stars, doNotWriteToFile), currentSession.stars, 10);
    enterRanking(editValue(keys::top10Powerups, doNotWriteToFile), currentSession.powerups, 10);
    enterRanking(editValue(keys::top10Scores, doNotWriteToFile), score, 10);
    enterRanking(editValue(keys::top100Scores, doNotWriteToFile), score, 100);
}

// Lets a run that falls more than once count once. The first fall keeps the records as they were;
// a later one puts them back before entering its score. Falls at 30 and then 80 leave one run of
// 80, not two runs.
void Player::recordFall(int score) {
    if (recordsBeforeRun)
        restoreScoreRecords(*recordsBeforeRun);
    else
        recordsBeforeRun = scoreRecords();
    setBestScore(score);
}

// Has to cover each key that setBestScore changes, and restoreScoreRecords has to put each back. A
// key left out would count every fall of a run.
ScoreRecords Player::scoreRecords() const {
    return {.averageScore = getValue(keys::averageScore),
            .timesPlayed = getValue(keys::timesPlayed),
            .totalScore = getValue(keys::totalScore),
            .newBestScore = getValue(keys::newBestScore),
            .bestScore = getValue(keys::bestScore),
            .todaysBestScore = getValue(keys::todaysBestScore),
            .lastDayPlayed = getValue(keys::lastDayPlayed),
            .top10Stars = getValue(keys::top10Stars),
            .top10Powerups = getValue(keys::top10Powerups),
            .top10Scores = getValue(keys::top10Scores),
            .top100Scores = getValue(keys::top100Scores)};
}

// Takes its own copy, so that the lists can be moved from while recordsBeforeRun stays whole for
// another fall.
void Player::restoreScoreRecords(ScoreRecords records) {
    setValue(keys::averageScore, records.averageScore, doNotWriteToFile);
    setValue(keys::timesPlayed, records.timesPlayed, doNotWriteToFile);
    setValue(keys::totalScore, records.totalScore, doNotWriteToFile);
    setValue(keys::newBestScore, records.newBestScore, doNotWriteToFile);
    setValue(keys::bestScore, records.bestScore, doNotWriteToFile);
    setValue(keys::todaysBestScore, records.todaysBestScore, doNotWriteToFile);
    setValue(keys::lastDayPlayed, records.lastDayPlayed, doNotWriteToFile);
    setValue(keys::top10Stars, std::move(records.top10Stars), doNotWriteToFile);
    setValue(keys::top10Powerups, std::move(records.top10Powerups), doNotWriteToFile);
    setValue(keys::top10Scores, std::move(records.top10Scores), doNotWriteToFile);
    setValue(keys::top100Scores, std::move(records.top100Scores), doNotWriteToFile);
}

void Player::handleStatistics(PickupKind pickup) {
    const bool isStar = pickup == PickupKind::star;
    // The session's counters are what setBestScore enters into the rankings of stars and
    // power-ups; the profile's counters below run on across sessions.
    ++(isStar ? currentSession.stars : currentSession.powerups);
    setIncrValue(isStar ? keys::starsPickedUp : keys::powerupsPickedUp, 1, doNotWriteToFile);

    double& average = editValue(isStar ? keys::averageCurrency : keys::averagePowerups, doNotWriteToFile);
    average = meanWith(average, getTimesPlayed(), 1);
}

double Player::averageTopScore() const {
    return mean(getValue(keys::top10Scores));
}

// The mean of up to 100 best scores, unlike getAverageScore, which answers the running mean over
// all runs.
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
