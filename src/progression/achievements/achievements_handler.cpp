/*
 * Links the game's events to the achievement records in the profile. loadAchievementData has to
 * run before anything is counted, since it readies the records and then subscribes the counting
 * listeners. Deeds pass through updateFunction to the counting rules, together with the character
 * data that setUsingData stored at the run's start. A run's end settles the records and hands
 * their ids to the sender, and a banner request ends in showAchievementCompletedPopup, which marks
 * the record as announced.
 */
#include "progression/achievements/achievements_handler.hpp"

#include "core/events/challenge_events.hpp"
#include "core/events/collection_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/events/run_events.hpp"
#include "core/events/stars_events.hpp"
#include "core/profile/player.hpp"
#include "core/properties/rewards.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"
#include "progression/achievements/achievement_banner.hpp"
#include "progression/achievements/achievement_setup.hpp"

namespace tombrelle {
namespace {

bool isReportedInstantly(AchievementObjective objective) {
    return std::ranges::count(properties::instantCheckAchievementObjectives, objective) > 0;
}

// Unless its report is known to be made, an achievement is offered to the network again and again, without a banner.
void markAnnounced(AchievementRecord& record, bool isReported) {
    // Once true, popupShown stays true. It is requestOnly that keeps an unreported record due in
    // isDueForReport.
    record.popupShown = record.popupShown || isReported;
    record.requestOnly = !isReported;
}

} // namespace

AchievementsHandler::AchievementsHandler(const AchievementNeeds& needs)
    : needs(needs), sender(needs), active(needs.player.getValue(keys::tutorialCompleted)), scope(needs.toolkit.engine) {
    scope.listen(eventTypeGameStarted, [this](const GameStarted& start) { setUsingData(start); });
    scope.listen(eventTypeShowAchievementCompletedBar,
                 [this](const ShowAchievementBar& request) { showAchievementCompletedPopup(request); });
}

std::vector<AchievementRecord>& AchievementsHandler::records() {
    return needs.player.editValue(keys::achievements, doNotWriteToFile);
}

void AchievementsHandler::loadAchievementData() {
    // Read before the records are touched, so a file that cannot be loaded leaves them as they
    // were.
    const auto achievementsData = loadAchievementDefinitions(needs.toolkit.engine.resourceFolder);
    Player& player = needs.player;
    std::vector<AchievementRecord>& list = player.editValue(keys::achievements);
    if constexpr (properties::achievementHandlerReloadOnInit)
        list.clear();
    reconcileAchievements(list, achievementsData, needs.toolkit.language);

    const KnownProgress known{.ownedCharacters = player.getValue(keys::charactersTable),
                              .charactersWon = player.getCharactersStats().won,
                              .challengesCompleted = player.getValue(keys::lastCompletedChallengeIndex)};
    // Reconciling has made both lists equally long, so one index serves both. The leftovers of a
    // cut-off run go first, or they would wipe the count that the initial check sets.
    for (std::size_t index = 0; index < list.size(); ++index) {
        forgetUnfinishedRun(list[index]);
        if (achievementsData[index].initialProgress)
            initialProgressCheck(list[index], known);
    }
    // Comes last, so that no deed meets a record that is not yet in line with its definition.
    setListeners();
}

void AchievementsHandler::setListeners() {
    using enum AchievementObjective;
    // Events that carry no amount use the deed's default value of 1.
    scope.listen(eventTypeCurrencyCollected, [this] { updateFunction({.objective = currency}); });
    scope.listen(eventTypeScoreEarned,
                 [this](const ScoreEarned& points) { updateFunction({.objective = score, .value = points.value}); });
    scope.listen(eventTypeCharacterBought, [this] { updateFunction({.objective = buyCharacter}); });
    // One unlock is two deeds: one for achievements that want a number of characters, one for
    // those that want certain ones.
    scope.listen(eventTypeCharacterUnlocked, [this](const CharacterUnlocked& unlock) {
        updateFunction({.objective = unlockNumberOfCharacters});
        updateFunction({.objective = unlockSpecificCharacters, .character = unlock.character});
    });
    scope.listen(eventTypeBoosterUsed, [this](const BoosterUsed& use) {
        updateFunction({.objective = usingPowerup, .powerup = use.powerup});
    });
    scope.listen(eventTypeChallengeCompleted, [this](const ChallengeCompleted& total) {
        updateFunction({.objective = completeNumberOfChallenges, .value = total.value, .overwrite = total.overwrite});
    });
    scope.listen(eventTypeScreenShotShared, [this] { updateFunction({.objective = screenshotShared}); });
    scope.listen(eventTypeStarsCountChanged, [this](const StarsCountChanged& balance) {
        if (balance.last || balance.gameplay)
            updateFunction({.objective = amountOfCurrency, .value = balance.value});
    });
    scope.listen(eventTypeRunOver, [this] {
        // The run itself is counted before it is settled, so an achievement completed by this run
        // goes into its batch.
        updateFunction({.objective = run});
        runOverListener(std::nullopt);
    });
    scope.listen(eventTypeSimRunOverListener, [this](const SimRunOver& request) { simulateRunOver(request.typeId); });
}

void AchievementsHandler::setUsingData(const GameStarted& start) {
    const auto category = needs.player.characters.getCharacterCategoryById(start.character);
    // Must be stored before the loop, which judges the records by it, and it stays in use for
    // deeds until the next start. A character without a category gets 0.
    usingData = {.character = start.character,
                 .characterCat = category ? static_cast<int>(*category) : 0,
                 .randomCharacter = start.randomCharacter};
    for (AchievementRecord& record : records())
        countRunStart(record, usingData);
}

void AchievementsHandler::updateFunction(AchievementDeed deed) {
    if (!active)
        return;
    // A power-up activated just now is left out, so the deed that comes with it does not pass as
    // done during it.
    if (!needs.run.powerupJustActivated)
        deed.runningPowerup = needs.run.activePowerup;
    // Only a record that the deed counted for can trigger an instant report, and only for itself.
    for (AchievementRecord& record : records())
        if (countDeed(record, deed, usingData) && isReportedInstantly(record.objective))
            simulateRunOver(record.typeId);
}

void AchievementsHandler::runOverListener(std::optional<int> typeId) {
    // Looked up after the run's deeds have been through updateFunction, so the run that completes
    // the tutorial is not counted but the next one is. Once on, it stays on.
    active = active || needs.player.getValue(keys::tutorialCompleted);
    // Drawn up while the waiting flags are still set, since settling clears them. A record that
    // waited but failed to complete is sorted out by the sender.
    AchievementSender::Batch batch = batchFor(typeId);
    for (AchievementRecord& record : records())
        if (!typeId || typeId == record.typeId)
            settleRunOver(record, usingData);
    // Sent only after settling, because the sender reads success and progress from the records.
    sender.updateAchievementOnServer(std::move(batch));
}

// A sign-in may end in the middle of a run, whose counts only its own end may settle.
void AchievementsHandler::simulateRunOver(std::optional<int> typeId) {
    // During a run this reports without settling, so held targets and one-run counts are left
    // alone.
    if (needs.run.inGame)
        sender.updateAchievementOnServer(batchFor(typeId));
    else
        runOverListener(typeId);
}

AchievementSender::Batch AchievementsHandler::batchFor(std::optional<int> typeId) {
    AchievementSender::Batch batch;
    for (const AchievementRecord& record : records())
        if ((!typeId || typeId == record.typeId) && isDueForReport(record))
            batch.push_back(record.typeId);
    return batch;
}

AchievementRecord* AchievementsHandler::getAchievementByServiceId(std::string_view identifier, int typeId) {
    const auto found = std::ranges::find_if(records(), [&](const AchievementRecord& record) {
        return identifier.empty() ? record.typeId == typeId
                                  : gameNetworkIdOf(record.ids, needs.device, needs.settings) == identifier;
    });
    // Points into the profile's own list, so it must not be kept across a reload, which may resize
    // or refill that list.
    return found == records().end() ? nullptr : &*found;
}

void AchievementsHandler::showAchievementCompletedPopup(const ShowAchievementBar& request) {
    // The achievement stays unreported, and comes up again in a later batch.
    if (banner)
        return;

    AchievementRecord* const record = getAchievementByServiceId(request.identifier, request.typeId);
    const bool isReported = request.sended.has_value();
    if (record && record->initialCheckCompleted) {
        // Setting this makes the test below take the early way out, so the record is marked but no
        // banner appears.
        record->popupShown = true;
        markAnnounced(*record, isReported);
    }
    if (!record || record->popupShown) {
        // Whoever waits for the callback is still answered when there is nothing to show.
        callIfSet(request.callback);
        return;
    }

    // The banner's callback keeps the id and looks the record up again on arrival, rather than
    // hold a pointer into a list that may have changed.
    const int typeId = record->typeId;
    Toolkit& toolkit = needs.toolkit;
    banner = toolkit.engine.stage.add<AchievementBanner>(
        toolkit, toolkit.language.getAchievementTranslation(typeId).title.value_or(""),
        scope.guard([this, typeId, isReported] { markAnnounced(records().at(typeId - 1), isReported); }),
        request.callback);
}

} // namespace tombrelle
