// Records notifications and the badge, and delivers those that fall due before the program ends.
#pragma once

#include "host/services/stand_in_context.hpp"
#include "platform/notifications.hpp"

namespace tombrelle {

// The two scopes must stay apart: `scope` holds nothing but delivery timers and can be cleared as
// a whole, while `gameScope` listens for as long as the object lives.
class NotificationsStandIn : public Notifications {
public:
    NotificationsStandIn(const StandInContext& context, EventLoop& game);

    NotificationId schedule(std::int64_t secondsAhead, const Notification& notification) override;
    void cancel(NotificationId id) override;
    void cancelAll() override;
    void setBadge(int number) override;
    void setListener(std::function<void(NotificationType)> function) override { listener = std::move(function); }

    int badge() const { return badgeNumber; }

private:
    void deliver(NotificationId id, const Notification& notification);

    const ServiceLog& log;
    std::function<void(NotificationType)> listener;
    // Holds an entry from schedule() until the notification is delivered or cancelled.
    std::map<NotificationId, Timer> pending;
    // Counts up before use, so the first identifier is 1. It is not reset by cancelAll(), so
    // identifiers are not reused.
    NotificationId lastId = 0;
    int badgeNumber = 0;
    bool gameIsInFront = true;
    Scope scope;
    Scope gameScope;
};

} // namespace tombrelle
