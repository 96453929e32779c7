/*
 * Schedules and cancels the game's local notifications. The daily reminder is worked out from the
 * last claim at the moment of the call, so a later claim does not move one already scheduled. The
 * test notification is the one whose id is kept, so that it can be cancelled alone.
 */
#include "services/reminder/local_notifications_handler.hpp"

#include "core/language/language.hpp"
#include "core/profile/player.hpp"

namespace tombrelle {

namespace {

constexpr UnixSeconds oneDay = 86'400;

} // namespace

LocalNotificationsHandler::LocalNotificationsHandler(const Needs& needs) : needs(needs), scope(needs.loop) {
    needs.notifications.setListener(scope.guard([this](NotificationType type) { notificationListener(type); }));
}

void LocalNotificationsHandler::addDailyRewardNotification() {
    const std::optional<UnixSeconds> lastClaim = needs.player.getValue(keys::lastTimeDailyRewardGranted);
    if (!needs.player.getValue(keys::dailyRewardsNotificationEnabled) || !lastClaim)
        return;
    // A claim at 1,000,000 and a clock at 1,050,000 give 1,086,400 - 1,050,000 = 36,400 seconds to
    // wait; at zero or below, the day is over and no reminder is set.
    const UnixSeconds seconds = *lastClaim + oneDay - needs.clock.now();
    if (seconds > 0)
        needs.notifications.schedule(seconds, {.alert = needs.language.text(texts::dailyRewardsNotificationText),
                                               .badge = 1,
                                               .custom = {{"msg", "bar"}, {"dailyReward", true}}});
}

void LocalNotificationsHandler::addTestNotificationForRegister() {
    testNotification = needs.notifications.schedule(1, {.alert = "testNotificationForRegister", .badge = 1});
}

void LocalNotificationsHandler::removeTestNotifications() {
    if (needs.device.isSimulator || !testNotification)
        return;
    // Only the test's own id is cancelled, which leaves a daily reminder standing. Clearing the id
    // afterwards makes a second call do nothing.
    needs.notifications.cancel(*testNotification);
    needs.notifications.setBadge(0);
    testNotification.reset();
}

void LocalNotificationsHandler::removeNotifications() {
    if (needs.device.isSimulator)
        return;
    needs.notifications.cancelAll();
    needs.notifications.setBadge(0);
}

void LocalNotificationsHandler::notificationListener(NotificationType type) {
    if (type == NotificationType::local)
        needs.notifications.setBadge(0);
}

} // namespace tombrelle
