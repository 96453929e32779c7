#include "core/language/language.hpp"
#include "services/reminder/local_notifications_handler.hpp"
#include "support/folders.hpp"
#include "support/test_profile.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

struct RecordingNotifications : Notifications {
    NotificationId schedule(std::int64_t secondsAhead, const Notification& notification) override {
        scheduled.emplace_back(secondsAhead, notification.alert);
        // The size after the insertion serves as the id, so the first notification has id 1 and
        // ids are not reused.
        return static_cast<NotificationId>(scheduled.size());
    }
    void cancel(NotificationId id) override { cancelled.push_back(id); }
    void cancelAll() override { ++cancelAlls; }
    void setBadge(int number) override { badge = number; }
    void setListener(std::function<void(NotificationType)> function) override { listener = std::move(function); }

    std::vector<std::pair<std::int64_t, std::string>> scheduled;
    std::vector<NotificationId> cancelled;
    int cancelAlls = 0;
    // Starts above zero so that clearing the badge can be told from leaving it alone.
    int badge = 3;
    std::function<void(NotificationType)> listener;
};

constexpr UnixSeconds hour = 3600;

TEST(Reminder, ComesADayAfterTheLastClaimIfThatIsStillAhead) {
    struct Case {
        const char* what;
        bool enabled;
        // None means that no claim is written to the profile, so the handler sees the default
        // value.
        std::optional<UnixSeconds> claimedAgo;
        std::optional<std::int64_t> secondsAhead;
    };
    // Claimed 5 hours ago, the reminder is due in 24 - 5 = 19 hours. After 25 hours that moment
    // has passed, so nothing is scheduled. The last case would be due in 23 hours, which leaves
    // the player's refusal as the one reason for silence.
    const Case cases[] = {{"claimed at 10:00, away at 15:00", true, 5 * hour, 19 * hour},
                          {"more than a day ago", true, 25 * hour, std::nullopt},
                          {"never claimed", true, std::nullopt, std::nullopt},
                          {"the player said no", false, hour, std::nullopt}};
    for (const Case& each : cases) {
        EventLoop loop;
        TestProfile profile(loop);
        const Device device;
        const Language language(resourceFolder(), device);
        RecordingNotifications notifications;
        LocalNotificationsHandler reminder({loop, notifications, device, profile.clock, profile.player, language});
        // Set after the handler is built, so it has to read the choice when the reminder is added,
        // not keep an earlier one.
        profile.player.setValue(keys::dailyRewardsNotificationEnabled, each.enabled);
        if (each.claimedAgo)
            profile.player.setValue(keys::lastTimeDailyRewardGranted, profile.clock.time - *each.claimedAgo);

        reminder.addDailyRewardNotification();
        if (!each.secondsAhead) {
            EXPECT_TRUE(notifications.scheduled.empty()) << each.what;
            continue;
        }
        ASSERT_EQ(notifications.scheduled.size(), 1U) << each.what;
        EXPECT_EQ(notifications.scheduled[0].first, *each.secondsAhead) << each.what;
        EXPECT_EQ(notifications.scheduled[0].second, language.text(texts::dailyRewardsNotificationText));
    }
}

TEST(Reminder, TheTestNotificationAndAnArrivingOneClearTheBadge) {
    EventLoop loop;
    TestProfile profile(loop);
    const Device device{.system = OperatingSystem::iOS};
    const Language language(resourceFolder(), device);
    RecordingNotifications notifications;
    LocalNotificationsHandler reminder({loop, notifications, device, profile.clock, profile.player, language});
    reminder.addTestNotificationForRegister();
    reminder.removeTestNotifications();
    // The second removal finds nothing left to cancel: the handler forgets the id with the first,
    // and the list holds a single 1.
    reminder.removeTestNotifications();
    EXPECT_THAT(notifications.cancelled, testing::ElementsAre(1));
    EXPECT_EQ(notifications.badge, 0);

    notifications.badge = 1;
    // A remote notification leaves the badge at 1; a local one sets it to 0.
    notifications.listener(NotificationType::remote);
    EXPECT_EQ(notifications.badge, 1);
    notifications.listener(NotificationType::local);
    EXPECT_EQ(notifications.badge, 0);
}

} // namespace
} // namespace tombrelle::test
