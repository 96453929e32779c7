// A game network with one player, whose scores and achievements are kept in a file on this computer.
#pragma once

#include "engine/files.hpp"
#include "host/services/local_game_record.hpp"
#include "host/services/stand_in_context.hpp"
#include "platform/game_network.hpp"

namespace tombrelle {

// The context is a copy, but its members are references, so what they refer to must outlive this
// object. The scope is declared last and therefore destroyed first, while the members that its
// callbacks use still exist.
class LocalGameNetwork : public GameNetwork {
public:
    explicit LocalGameNetwork(const StandInContext& context);

    void start(GameNetworkProvider provider, Done onAnswer) override;
    void login(bool userInitiated, std::function<void(bool isError)> onAnswer) override;
    void loadLocalPlayer(Answer<std::string> onPlayerId) override;

    void loadScores(const std::string& board, Answer<std::vector<NetworkScore>> onAnswer) override;
    void setHighScore(const std::string& board, int value, Done onAnswer) override;
    void showLeaderboards(const std::optional<std::string>& board) override;

    void loadAchievements(Answer<std::vector<NetworkAchievement>> onAnswer) override;
    void loadAchievementDescriptions(Answer<std::vector<NetworkAchievement>> onAnswer) override;
    void unlockAchievement(const AchievementUnlock& achievement, Done onAnswer) override;

private:
    // Uses up the ordered outcome. After an order to decline, this sign-in fails and the next one,
    // without an order, succeeds.
    void signIn() { isSignedIn = take(context.outcomes.login) != LoginOutcome::declined; }
    void answerLater(Callback answer) { scope.after(StandInContext::answerTime, std::move(answer)); }
    std::optional<std::vector<NetworkAchievement>> achievementList() const;
    void saveRecord();

    StandInContext context;
    // Must stay above `record`, whose initializer loads from it.
    std::filesystem::path file;
    LocalGameRecord record;
    BackgroundWrite recordWriter; // writes copies of the record
    // Set anew by each sign-in, so a declined login also ends an earlier one.
    bool isSignedIn = false;
    Scope scope;
};

} // namespace tombrelle
