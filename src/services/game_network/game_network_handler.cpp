/*
 * Runs the sign-in as a chain of callbacks: start the network, log in on Android, load the local
 * player, then compare scores and post progress. The player id is the state that matters, since
 * the achievement reporter reads it by reference and the score comparison looks for it. After
 * that, the handler serves leaderboard events by translating a category into the platform's id.
 */
#include "services/game_network/game_network_handler.hpp"

#include "core/events/menu_events.hpp"
#include "core/log.hpp"
#include "core/profile/player.hpp"
#include "services/game_network/achievement_reporter.hpp"

namespace tombrelle {

// The ids are initialised before the enabled flag, which reads them, so the order of the members
// in the class matters. On Android a score id of a single space counts as none.
GameNetworkHandler::GameNetworkHandler(const Needs& needs)
    : network(needs.network), device(needs.device), player(needs.player), events(needs.loop.events),
      boards(LeaderboardIds::of(needs.device, needs.settings)),
      isEnabled(!device.isAndroid() || !(boards.score.empty() || boards.score == " ")), scope(needs.loop) {
    // Leaving here means that no reporter is created and no event is listened to, and init returns
    // at once as well.
    if (!isEnabled) {
        log::error("GOOGLE GAME PLAY SERVICES DISABLED!");
        return;
    }
    // The reporter keeps a reference to the id and not a copy, so it notices a later sign-in.
    achievements = std::make_unique<AchievementReporter>(needs.loop, network, device, needs.clock, player, playerId);

    const auto postTo = [this](LeaderboardCategory category) {
        return [this, category](const LeaderboardScore& score) { setProgress(category, score); };
    };
    scope.listen(saveHighScoreLeaderBoardEvent, postTo(LeaderboardCategory::score));
    scope.listen(saveProgressLeaderBoardEvent, postTo(LeaderboardCategory::progress));
    scope.listen(saveChallengesLeaderBoardEvent, postTo(LeaderboardCategory::challenges));
    scope.listen(showLeaderBoardEvent, [this](const ShowLeaderBoard& request) { showLeaderBoard(request); });
}

// Defined here because the header only declares AchievementReporter, and the unique_ptr needs the
// complete type to delete it.
GameNetworkHandler::~GameNetworkHandler() = default;

void GameNetworkHandler::init() {
    if (!isEnabled)
        return;
    // A simulator skips the sign-in and goes straight to the event that otherwise ends the chain.
    if (device.isSimulator)
        events.dispatch(eventTypeSimRunOverListener);
    else if (!device.isAndroid())
        network.start(GameNetworkProvider::gamecenter, scope.guard([this] { initCallback(false); }));
    else if (std::exchange(googlePlayServicesInitialized, true))
        initCallbackAndroid();
    else
        network.start(GameNetworkProvider::google, scope.guard([this] { initCallbackAndroid(); }));
}

void GameNetworkHandler::initCallbackAndroid() {
    network.login(true, scope.guard([this](bool isError) { initCallback(isError); }));
}

void GameNetworkHandler::initCallback(bool isError) {
    // A login error is noted, but the player is still looked up; an id found after all clears the
    // note in storePlayerID.
    if (isError)
        player.setValue(keys::gameServicesLoginDenied, true);
    network.loadLocalPlayer(scope.guard([this](const std::optional<std::string>& id) { storePlayerID(id); }));
}

void GameNetworkHandler::storePlayerID(const std::optional<std::string>& id) {
    if (!id) {
        player.setValue(keys::gameServicesLoginDenied, true);
        return;
    }
    player.removeValue(keys::gameServicesLoginDenied);
    playerId = id;
    getLeaderboards();
}

void GameNetworkHandler::getLeaderboards() {
    if (!consistent(!boards.score.empty(), "You have to pass category for getLeaderboards leaderboard!"))
        return;
    network.loadScores(boards.score, scope.guard([this](const std::optional<std::vector<NetworkScore>>& scores) {
        if (!scores)
            return;
        // A player who is not among the scores has nothing to compare, but the progress is posted
        // all the same.
        const auto own = std::ranges::find(*scores, playerId, &NetworkScore::playerID);
        if (own != scores->end())
            syncBestScore(own->value);
        postProgress();
    }));
}

void GameNetworkHandler::syncBestScore(int leaderboardValue) {
    // The higher score wins on both sides. With 500 on the board and 300 in the profile, the
    // profile becomes 500; the other way round, 500 is posted. Equal scores change nothing.
    if (leaderboardValue > player.getBestScore()) {
        player.setValue(keys::bestScore, leaderboardValue);
        events.dispatch(eventTypeRefreshSyncHighscore, {.bestScore = leaderboardValue});
    } else if (leaderboardValue < player.getBestScore()) {
        setProgress(LeaderboardCategory::score, {.value = player.getBestScore()});
    }
}

// Each step waits for the answer to the one before.
void GameNetworkHandler::postProgress() {
    // The callbacks are built from last to first, because each holds the next. They run as
    // progress, challenges, achievement list and finally this event, which ignores the list it is
    // handed.
    const auto reportWhatIsDue = scope.guard([this](const auto&) { events.dispatch(eventTypeSimRunOverListener); });
    const auto loadAchievements =
        scope.guard([this, reportWhatIsDue] { events.dispatch(loadAchievementsDataEvent, {reportWhatIsDue}); });
    const auto postChallenges =
        scope.guard([this, loadAchievements] { player.updateChallengesLeaderboard(loadAchievements); });
    player.updateProgressLeaderboard(postChallenges);
}

void GameNetworkHandler::setProgress(LeaderboardCategory category, const LeaderboardScore& score) {
    // Checked for each post, because the handler's enabled flag looks only at the score id, and
    // another category may have none.
    if (!consistent(!boards[category].empty(), "You have to pass category for setProgress leaderboard!"))
        return;
    network.setHighScore(boards[category], score.value,
                         scope.guard([callback = score.callback] { callIfSet(callback); }));
}

void GameNetworkHandler::showLeaderBoard(const ShowLeaderBoard& request) {
    // Without a category no id is passed on, rather than an empty one.
    network.showLeaderboards(request.category ? std::optional(boards[*request.category]) : std::nullopt);
}

} // namespace tombrelle
