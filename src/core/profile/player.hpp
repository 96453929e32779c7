// The one door to the profile: its values, the statistics of runs, and the questions that screens ask about both.
#pragma once

#include "core/definitions/characters.hpp"
#include "core/definitions/powerups.hpp"
#include "core/profile/keys.hpp"
#include "core/profile/options.hpp"

namespace tombrelle {

enum class Write { soon, withNextFlush };

// For changes made during a run: they wait in memory until something else is written.
inline constexpr Write doNotWriteToFile = Write::withNextFlush;

enum class PickupKind { star, powerup };

struct RunTally {
    int stars = 0;
    int powerups = 0;
};

// What counting a run changes, so that a revived run can be counted again in place of its first count.
struct ScoreRecords {
    double averageScore = 0;
    int timesPlayed = 0;
    int totalScore = 0;
    bool newBestScore = false;
    int bestScore = 0;
    int todaysBestScore = 0;
    int lastDayPlayed = 0;
    std::vector<int> top10Stars;
    std::vector<int> top10Powerups;
    std::vector<int> top10Scores;
    std::vector<int> top100Scores;
};

struct CharactersStats {
    double percentage = 0;
    int won = 0; // beyond the two that everybody owns
};

struct PowerupsStats {
    double percentage = 0;
    bool allUnlocked = false;
};

struct WaitingGift {
    FreeGift gift;
    UnixSeconds readyTime = 0;
};

class Player {
public:
    // Forgets what the definitions no longer allow: characters that are gone, and levels beyond the top.
    Player(Options& options, Dispatcher& events, const WallClock& clock, const Characters& characters,
           const Powerups& powerups);

    // The reference stays good, and follows later changes.
    template <typename Value>
    const Value& getValue(const ProfileKey<Value>& key) const {
        return options.record.get(key);
    }

    // For changing a list or a record in place: `player.editValue(keys::charactersTable).insert(id);`
    template <typename Value>
    Value& editValue(const ProfileKey<Value>& key, Write write = Write::soon) {
        noteChange(write);
        return options.record.edit(key);
    }

    template <typename Value>
    void setValue(const ProfileKey<Value>& key, std::type_identity_t<Value> value, Write write = Write::soon) {
        editValue(key, write) = std::move(value);
    }

    void setIncrValue(const ProfileKey<int>& key, int amount, Write write = Write::soon);

    template <typename Value>
    void removeValue(const ProfileKey<Value>& key, Write write = Write::soon) {
        noteChange(write);
        options.record.remove(key);
    }

    // Starts writing the profile now, without holding up the frame.
    void flush() { options.flush(); }
    void flushNextFrame() { options.flushNextFrame(); }

    // Writes the profile, waits for the disk and answers whether it worked: for purchases and for leaving the game.
    bool store() { return options.store(); }

    bool adsAreEnabled() const { return !getValue(keys::adsDisabled); }
    bool achievementSendEventOnly(int typeId) const;
    void dailyRewardGranted(int day);

    // Scores and statistics.
    int getBestScore() const { return getValue(keys::bestScore); }
    int getPreviousScore() const { return getValue(keys::previousScore); }
    int getTimesPlayed() const { return getValue(keys::timesPlayed); }
    int getTotalScore() const { return getValue(keys::totalScore); }
    int getTodaysBestScore();
    double getAverageScore(std::optional<int> decimals = {}) const;
    void setBestScore(int score); // records any finished run, best or not
    // Records the run as it stands when the hero falls. After a revive it falls again, and that record takes the place
    // of this one: every run counts once, with its last score and all of its stars.
    void recordFall(int score);
    void beginRun() { recordsBeforeRun.reset(); }
    void handleStatistics(PickupKind pickup);
    void resetSession() { currentSession = {}; }

    // The means of the player's best runs.
    double averageTopScore() const;
    double averageScore() const;
    double averageTopCurrency() const;
    double averageTopPowerups() const;

    // Challenges.
    void startDynamicChallenge(const ChallengeDefinition& definition);
    void stopDynamicChallenge();
    int getValueMultiplied(double number, const ChallengeRules& rules) const;
    ChallengeReward getNextChallengeReward() const;
    bool canSkipChallenge() const;

    // How much of the game is done, in percent.
    CharactersStats getCharactersStats() const;
    PowerupsStats getPowerupsStats(int decimals = 2) const;
    double getChallengesStats(int decimals = 2) const;
    double getAchievementsStats(int decimals = 2) const;
    double getStatsTotalCompleted(int decimals = 2) const;
    void updateProgressLeaderboard(Callback callback = {});
    void updateChallengesLeaderboard(Callback callback = {});

    // Characters. Lists are in the order of the definitions.
    bool ownsCharacter(int id) const { return getValue(keys::charactersTable).contains(id); }
    const CharacterDefinition& chosenCharacter() const;
    CharacterList charactersLeftToDraw() const;
    bool checkIfAllCharactersUnlocked() const;      // of those that can be drawn
    std::string getUnlockedCharactersCount() const; // in three digits
    CharacterList prepareCharacterChallenges() const;
    CharacterList getSecretCharactersList() const;
    std::optional<int> getSecretCharacterIndex(std::string_view name) const; // from 1
    CharacterList getCharactersToUnlockByDailyReward() const;
    bool checkIfAnySecretCharacterToUnlock() const;

    // Power-ups.
    int powerupLevel(PowerupId id) const { return getValue(keys::powerupsUnlockedData)[id]; }
    std::optional<int> nextPowerupPrice(PowerupId id) const { return powerups[id].nextPrice(powerupLevel(id)); }
    bool canAffordPowerup() const;              // with a star to spare
    bool canAffordMostExpensivePowerup() const; // likewise
    const PowerupDefinition* getPowerupToUpgrade() const;

    // The free gift; absent once all are opened. Its wait is never longer than its own, whatever the clock did.
    std::optional<WaitingGift> chooseFreeGiftData();
    std::optional<WaitingGift> getFreeGiftData() const;

    const Characters& characters;
    const Powerups& powerups;

private:
    void noteChange(Write write);
    ScoreRecords scoreRecords() const;
    void restoreScoreRecords(ScoreRecords records);
    void dropImpossibleValues();
    double statistic(std::string_view name) const;
    CharacterList notOwned(CategoryId category) const;

    Options& options;
    Dispatcher& events;
    const WallClock& clock;
    RunTally currentSession;
    std::optional<ScoreRecords> recordsBeforeRun; // from the run's first fall
    std::optional<WaitingGift> waitingGift;
};

} // namespace tombrelle
