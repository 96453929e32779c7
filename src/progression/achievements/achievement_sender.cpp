/*
 * Sends type ids to the game network one at a time. updateAchievementOnServer puts any held batch
 * in front and starts sendFrom, which gives each entry a callback that moves on to the next. An
 * entry with nothing to tell calls it directly; otherwise it travels with the event. Each record
 * is read when its turn comes, so changes made after the batch was drawn up are seen.
 */
#include "progression/achievements/achievement_sender.hpp"

#include "core/build_settings.hpp"
#include "core/events/analytics_events.hpp"
#include "core/events/game_network_events.hpp"
#include "core/profile/player.hpp"
#include "core/state/flags.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

// Rounded down, so that only a finished achievement reads 100.
int percentOf(const AchievementRecord& record) {
    const std::int64_t steps = record.incremental.value_or(0);
    if (record.success)
        return 100;
    // For 2 of 3 steps this gives 200 / 3, so 66. Multiplying in 64 bits keeps large counts from
    // overflowing, and the cap of 99 holds while success is not set. Without steps it is 0.
    return steps > 0 ? static_cast<int>(std::min<std::int64_t>(record.progress() * std::int64_t{100} / steps, 99)) : 0;
}

} // namespace

// getAchievementByServiceId compares against this same text, so sending and lookup must keep using
// one rule.
std::string gameNetworkIdOf(const AchievementIds& ids, const Device& device, const BuildSettings& settings) {
    if (device.isAndroid())
        return ids.google;
    if (device.isIOS() && !settings.BUNDLE_ID_IOS.empty())
        return settings.BUNDLE_ID_IOS + "." + ids.gamecenter;
    return ids.gamecenter;
}

AchievementSender::AchievementSender(const AchievementNeeds& needs)
    : needs(needs), events(needs.toolkit.engine.events), scope(needs.toolkit.engine) {}

void AchievementSender::updateAchievementOnServer(Batch batch) {
    if (needs.challenges.challengeCompletedPopupShown) {
        pending = std::move(batch);
        return;
    }
    batch.insert(batch.begin(), pending.begin(), pending.end());
    pending.clear();
    sendFrom(batch, 0);
}

void AchievementSender::sendFrom(const Batch& batch, std::size_t position) {
    // The callback takes its own copy of the batch, because the caller's is gone by the time a
    // late answer comes.
    if (position < batch.size())
        sendAchievementProgressToGameServer(batch[position],
                                            scope.guard([this, batch, position] { sendFrom(batch, position + 1); }));
}

// A record is sent again until the game network has it, and on some networks at every bookkeeping: the analytics
// count each completion once, and the last one also as the completion of them all.
void AchievementSender::reportCompletion(int typeId) {
    std::vector<AchievementRecord>& records = needs.player.editValue(keys::achievements, doNotWriteToFile);
    AchievementRecord& record = records.at(typeId - 1);
    if (!record.success || record.analyticsReported)
        return;
    // Set before the check below, which would otherwise find this very record unreported and never
    // see a last one.
    record.analyticsReported = true;
    const bool isLast = std::ranges::all_of(
        records, [](const AchievementRecord& each) { return each.success && each.analyticsReported; });
    if (isLast)
        events.dispatch(eventTypeGAAchievementComplete, {.id = "ALL"});
    events.dispatch(eventTypeGAAchievementComplete, {.id = record.ids.gamecenter});
}

void AchievementSender::sendAchievementProgressToGameServer(int typeId, const Callback& next) {
    reportCompletion(typeId);
    const AchievementRecord& record = needs.player.getValue(keys::achievements).at(typeId - 1);

    // Only Google Play shows how far along an achievement is.
    const int percent = percentOf(record);
    // One step of 200 rounds down to 0 percent and is passed over; calling next keeps the rest of
    // the batch moving.
    if (!record.success && (percent <= 0 || !needs.device.isAndroid())) {
        next();
        return;
    }
    events.dispatch(record.incremental ? unlockIncrementalAchievementEvent : unlockAchievementEvent,
                    {.typeId = typeId,
                     .identifier = gameNetworkIdOf(record.ids, needs.device, needs.settings),
                     .percentComplete = record.incremental ? std::optional(percent) : std::nullopt,
                     .callback = next});
}

} // namespace tombrelle
