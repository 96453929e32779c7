/*
 * Answers the game's requests from a record held in memory. Each call is logged, and the answers
 * come later through answerLater(), so a caller never gets its callback before the call has
 * returned. Being signed in decides whether the player, scores and achievements can be read and
 * whether an unlock is kept. A changed record is saved in the background, while the leaderboards
 * are drawn straight from memory.
 */
#include "host/services/local_game_network.hpp"

#include "core/log.hpp"
#include "engine/json_file.hpp"
#include "host/services/leaderboard_dialog.hpp"

namespace tombrelle {

namespace {

constexpr auto gameNetworkService = "gameNetwork";
constexpr auto localPlayerId = "localPlayer";

// A real network has been told the game's achievements in advance. This one looks them up.
std::vector<std::string> achievementIdentifiers(const StandInContext& context) {
    const std::string& bundleId = context.settings.BUNDLE_ID_IOS;
    // On iOS the identifiers carry the bundle identifier in front: with com.example.game, "first"
    // becomes "com.example.game.first". Definitions that have no identifier for the device's
    // network are left out below.
    const std::string prefix = context.device.isIOS() && !bundleId.empty() ? bundleId + "." : "";
    const char* const idName = context.device.isAndroid() ? "google" : "gamecenter";
    return readJsonFile(context.folders.resources / "achievements.json", [&](const nlohmann::json& root) {
        std::vector<std::string> identifiers;
        for (const nlohmann::json& definition : root.at("achievements"))
            if (definition.contains("ids") && definition["ids"].contains(idName))
                identifiers.push_back(prefix + definition["ids"][idName].get<std::string>());
        return identifiers;
    });
}

} // namespace

LocalGameNetwork::LocalGameNetwork(const StandInContext& context)
    : context(context), file(context.folders.documents / "game_network.json"), record(LocalGameRecord::load(file)),
      scope(context.overlay) {}

void LocalGameNetwork::start(GameNetworkProvider provider, Done onAnswer) {
    const bool isGoogle = provider == GameNetworkProvider::google;
    context.log.record(gameNetworkService, "start", {{"provider", isGoogle ? "google" : "gamecenter"}});
    answerLater([this, isGoogle, onAnswer = std::move(onAnswer)] {
        // Starting signs the player in for Game Center only. With Google that waits for login().
        if (!isGoogle)
            signIn();
        onAnswer();
    });
}

void LocalGameNetwork::login(bool userInitiated, std::function<void(bool)> onAnswer) {
    context.log.record(gameNetworkService, "login", {{"userInitiated", userInitiated}});
    answerLater([this, onAnswer = std::move(onAnswer)] {
        signIn();
        // The callback takes isError, hence the negation.
        onAnswer(!isSignedIn);
    });
}

void LocalGameNetwork::loadLocalPlayer(Answer<std::string> onPlayerId) {
    context.log.record(gameNetworkService, "loadLocalPlayer");
    answerLater([this, onPlayerId = std::move(onPlayerId)] {
        onPlayerId(isSignedIn ? std::optional<std::string>(localPlayerId) : std::nullopt);
    });
}

void LocalGameNetwork::loadScores(const std::string& board, Answer<std::vector<NetworkScore>> onAnswer) {
    context.log.record(gameNetworkService, "loadScores", {{"category", board}});
    answerLater([this, board, onAnswer = std::move(onAnswer)] {
        // Whether the player is signed in is looked up when the answer falls due, so a sign-in
        // that finishes in the meantime counts. A board with no score yet answers 0, the value
        // operator[] creates.
        if (isSignedIn)
            onAnswer(std::vector{NetworkScore{localPlayerId, record.scores[board]}});
        else
            onAnswer(std::nullopt);
    });
}

// With one player there is no doubt whose score it is, so it is kept even before the sign-in.
void LocalGameNetwork::setHighScore(const std::string& board, int value, Done onAnswer) {
    context.log.record(gameNetworkService, "setHighScore", {{"category", board}, {"value", value}});
    // The entry of a new board starts at 0, so a first score has to be above 0 to be saved. A
    // lower or equal score changes nothing but is still answered.
    if (int& best = record.scores[board]; value > best) {
        best = value;
        saveRecord();
    }
    answerLater(std::move(onAnswer));
}

void LocalGameNetwork::showLeaderboards(const std::optional<std::string>& board) {
    context.log.record(gameNetworkService, "showLeaderboards",
                       board ? nlohmann::json{{"category", *board}} : nlohmann::json::object());
    // Needs no sign-in and does not wait for the answer time.
    context.dialogs.show(leaderboardDialog(context, record, board));
}

void LocalGameNetwork::loadAchievements(Answer<std::vector<NetworkAchievement>> onAnswer) {
    context.log.record(gameNetworkService, "loadAchievements");
    answerLater([this, onAnswer = std::move(onAnswer)] { onAnswer(achievementList()); });
}

void LocalGameNetwork::loadAchievementDescriptions(Answer<std::vector<NetworkAchievement>> onAnswer) {
    context.log.record(gameNetworkService, "loadAchievementDescriptions");
    answerLater([this, onAnswer = std::move(onAnswer)] { onAnswer(achievementList()); });
}

// Gives nullopt both when signed out and when the definitions cannot be read. Otherwise the list
// holds each defined achievement, with 0 steps for those the record lacks. The one count from 0 to
// 100 is reported as steps on Android and as a percentage elsewhere.
std::optional<std::vector<NetworkAchievement>> LocalGameNetwork::achievementList() const {
    if (!isSignedIn)
        return std::nullopt;
    std::vector<NetworkAchievement> list;
    try {
        for (const std::string& identifier : achievementIdentifiers(context))
            list.push_back({.identifier = identifier});
    } catch (const ResourceError& error) {
        log::error("{}", error.what());
        return std::nullopt;
    }
    for (NetworkAchievement& entry : list) {
        const auto kept = record.achievementSteps.find(entry.identifier);
        const int steps = kept == record.achievementSteps.end() ? 0 : kept->second;
        entry.isCompleted = steps >= LocalGameRecord::stepsToUnlock;
        (context.device.isAndroid() ? entry.currentSteps : entry.percentComplete) = steps;
    }
    return list;
}

void LocalGameNetwork::unlockAchievement(const AchievementUnlock& achievement, Done onAnswer) {
    nlohmann::json arguments{{"identifier", achievement.identifier}};
    if (achievement.numSteps)
        arguments["numSteps"] = *achievement.numSteps;
    if (achievement.percentComplete)
        arguments.update({{"percentComplete", *achievement.percentComplete},
                          {"showsCompletionBanner", achievement.showsCompletionBanner}});
    context.log.record(gameNetworkService, "unlockAchievement", arguments);

    if (isSignedIn) {
        constexpr int all = LocalGameRecord::stepsToUnlock;
        // numSteps adds to what is there, percentComplete states a total, and with neither the
        // achievement is unlocked outright.
        int& steps = record.achievementSteps[achievement.identifier];
        const int reached =
            achievement.numSteps ? steps + *achievement.numSteps : achievement.percentComplete.value_or(all);
        // Progress never falls and stops at 100. From 40, a report of 30 percent leaves 40, while
        // 70 more steps make 110 and are cut to 100.
        steps = std::min(std::max(steps, reached), all);
        saveRecord();
    }
    answerLater(std::move(onAnswer));
}

// Writing takes a millisecond or two, which a frame cannot spare.
void LocalGameNetwork::saveRecord() {
    // The task captures copies of the path and the record instead of `this`, so the game can go on
    // changing the record during the write. save() logs a failure itself, and the task returns
    // true either way.
    recordWriter.start([file = file, record = record] {
        record.save(file);
        return true;
    });
}

} // namespace tombrelle
