// Reminds a player who has agreed to it that the next daily reward is waiting.
#pragma once

#include "engine/loop/scope.hpp"
#include "platform/device.hpp"
#include "platform/notifications.hpp"
#include "platform/wall_clock.hpp"

namespace tombrelle {

class Language;
class Player;

class LocalNotificationsHandler {
public:
    struct Needs {
        EventLoop& loop;
        Notifications& notifications;
        const Device& device;
        const WallClock& clock;
        const Player& player;
        const Language& language;
    };

    explicit LocalNotificationsHandler(const Needs& needs);

    // For a day after the last claim, if the reminder is on and that moment is still ahead.
    void addDailyRewardNotification();

    // Makes iOS ask for its permission now, while the player still knows what it is for.
    void addTestNotificationForRegister();

    void removeTestNotifications();
    void removeNotifications();

private:
    void notificationListener(NotificationType type);

    Needs needs;
    std::optional<NotificationId> testNotification;
    Scope scope;
};

} // namespace tombrelle
