/*
 * Answers three events: loading the achievement list, reporting progress and unlocking. A progress
 * report first asks for the list, takes the earlier progress from it and is dispatched again as an
 * unlock, where it is dropped, answered locally or sent. A report that earns a banner carries its
 * network request along as the banner's callback. The list in the player's profile is shared by
 * all of this, and steps sent to Google Play are added to it.
 */
#include "services/game_network/achievement_reporter.hpp"

#include "core/profile/player.hpp"

namespace tombrelle {

namespace {

constexpr UnixSeconds listLifetime = 10;
constexpr int complete = 100;

// A report without a percentage is a plain unlock and counts as full.
bool isFull(const AchievementReport& report) {
    return report.percentComplete.value_or(complete) >= complete;
}

// Steps take precedence over the percentage, and an entry with neither stands at 0.
int progressOf(const NetworkAchievement& entry) {
    return entry.currentSteps.value_or(entry.percentComplete.value_or(0));
}

// The last entry of that identifier, or null.
template <typename List>
auto entryOf(List& list, const std::string& identifier) -> decltype(list->data()) {
    if (!list)
        return nullptr;
    const auto entry = std::ranges::find(list->rbegin(), list->rend(), identifier, &NetworkAchievement::identifier);
    return entry == list->rend() ? nullptr : &*entry;
}

} // namespace

AchievementReporter::AchievementReporter(EventLoop& loop, GameNetwork& network, const Device& device,
                                         const WallClock& clock, Player& player,
                                         const std::optional<std::string>& playerId)
    : events(loop.events), network(network), device(device), clock(clock), player(player), playerId(playerId),
      scope(loop) {
    scope.listen(unlockIncrementalAchievementEvent,
                 [this](const AchievementReport& report) { unlockIncrementalAchievement(report); });
    scope.listen(unlockAchievementEvent, [this](const AchievementReport& report) { unlockAchievement(report); });
    scope.listen(loadAchievementsDataEvent,
                 [this](const LoadAchievementsData& request) { loadAchievementsData(request); });
}

void AchievementReporter::loadAchievementsData(const LoadAchievementsData& request) {
    // Without a signed-in player the stored list is the answer, whatever its age.
    if (isListFresh() || !playerId) {
        callIfSet(request.callback, player.getValue(keys::achievementsList));
        return;
    }
    const auto keep = scope.guard([this, request](const List& list) {
        if (!list)
            return;
        // The time is set only together with a new list, so a failed load does not make the stored
        // one look fresh.
        achievementsListUpdateTime = clock.now();
        player.setValue(keys::achievementsList, list);
        callIfSet(request.callback, list);
    });
    if (device.isAndroid())
        network.loadAchievements(keep);
    else
        network.loadAchievementDescriptions(keep);
}

// A clock that was set back does not make an old list young.
bool AchievementReporter::isListFresh() const {
    const UnixSeconds now = clock.now();
    // A list loaded at 100 is fresh from 100 to 109. It is stale at 110, and also at 99.
    return achievementsListUpdateTime && *achievementsListUpdateTime <= now &&
           now < *achievementsListUpdateTime + listLifetime;
}

void AchievementReporter::unlockIncrementalAchievement(const AchievementReport& report) {
    const auto passOn = [this, report](const List& list) {
        if (playerId && !list) {
            callIfSet(report.callback);
            return;
        }
        AchievementReport measured = report;
        // Any earlier progress in the report is discarded in favour of the list's. If a signed-in
        // player's list lacks the achievement, the value stays unset, and unlockAchievement then
        // only answers a report that has a percentage.
        measured.previousPercentComplete.reset();
        if (!playerId)
            measured.previousPercentComplete = 0;
        else if (const NetworkAchievement* const entry = entryOf(list, report.identifier))
            measured.previousPercentComplete = progressOf(*entry);
        events.dispatch(unlockAchievementEvent, measured);
    };
    events.dispatch(loadAchievementsDataEvent, {scope.guard(passOn)});
}

void AchievementReporter::unlockAchievement(const AchievementReport& report) {
    // Progress can be measured with both percentages, and a plain unlock has neither. One without
    // the other gives no difference to send.
    const bool isMeasurable = report.percentComplete.has_value() == report.previousPercentComplete.has_value();
    const NetworkAchievement* const entry = entryOf(player.getValue(keys::achievementsList), report.identifier);
    // Comes before the check for a player, so a completed achievement gets no second banner when
    // nobody is signed in.
    if (!isMeasurable || (entry && entry->isCompleted))
        callIfSet(report.callback);
    else if (!playerId)
        afterBanner(report, std::nullopt, [callback = report.callback] { callIfSet(callback); });
    else if (device.isAndroid())
        reportToGooglePlay(report);
    else
        afterBanner(
            report, std::nullopt,
            requestFor({.identifier = report.identifier, .percentComplete = complete, .showsCompletionBanner = true},
                       report.callback));
}

void AchievementReporter::reportToGooglePlay(const AchievementReport& report) {
    std::optional<int> steps;
    // Going from 30 to 45 percent makes 15 steps. A plain unlock leaves the steps unset.
    if (report.percentComplete && report.previousPercentComplete)
        steps = *report.percentComplete - *report.previousPercentComplete;
    const bool takesSteps = isAndroidRealIncrementalAchievement(report.typeId);
    // Nothing goes out when progress has not grown, or when an achievement without steps is not
    // yet full. The caller is still answered.
    if ((steps && *steps <= 0) || (!takesSteps && !isFull(report))) {
        callIfSet(report.callback);
        return;
    }
    afterBanner(
        report, playerId,
        requestFor({.identifier = report.identifier, .numSteps = takesSteps ? steps : std::nullopt}, report.callback));
}

// Whatever counts steps in the game is set up at Google Play with a hundred of them.
bool AchievementReporter::isAndroidRealIncrementalAchievement(int typeId) const {
    const std::vector<AchievementRecord>& records = player.getValue(keys::achievements);
    // A type without a record is treated as one that takes no steps.
    const auto record = std::ranges::find(records, typeId, &AchievementRecord::typeId);
    return record != records.end() && record->incremental.has_value();
}

void AchievementReporter::afterBanner(const AchievementReport& report, std::optional<std::string> sended,
                                      const Callback& next) {
    // Partial progress continues without a banner, and so does a type for which the player asks
    // for the event only.
    if (!isFull(report) || player.achievementSendEventOnly(report.typeId)) {
        next();
        return;
    }
    events.dispatch(
        eventTypeShowAchievementCompletedBar,
        {.identifier = report.identifier, .typeId = report.typeId, .callback = next, .sended = std::move(sended)});
}

Callback AchievementReporter::requestFor(AchievementUnlock unlock, Callback onAnswer) {
    // Nothing is sent when this is called, only when the returned callback runs, which may be
    // after a banner.
    return scope.guard([this, unlock = std::move(unlock), onAnswer = std::move(onAnswer)] {
        // Counted on sending and not on the answer, so a report measured in between does not send
        // the same steps again.
        if (unlock.numSteps)
            countStepsSent(unlock.identifier, *unlock.numSteps);
        network.unlockAchievement(unlock, scope.guard([onAnswer] { callIfSet(onAnswer); }));
    });
}

// Google Play adds up what it is sent, so the next report has to start from here even if the list is not reloaded.
void AchievementReporter::countStepsSent(const std::string& identifier, int steps) {
    // Works on the stored list in place: an entry at 30 that is sent 15 steps stands at 45, and
    // the next report for 60 sends 15. An achievement missing from the list is not counted.
    if (NetworkAchievement* const entry =
            entryOf(player.editValue(keys::achievementsList, doNotWriteToFile), identifier))
        entry->currentSteps = progressOf(*entry) + steps;
}

} // namespace tombrelle
