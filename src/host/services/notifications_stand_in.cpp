/*
 * Keeps a timer for each scheduled notification and delivers it when the timer fires. The timers
 * run on the overlay's loop, while the game's own loop reports whether the game is in front.
 */
#include "host/services/notifications_stand_in.hpp"

#include <nlohmann/json.hpp>

namespace tombrelle {

namespace {

constexpr auto service = "notifications";

} // namespace

NotificationsStandIn::NotificationsStandIn(const StandInContext& context, EventLoop& game)
    : log(context.log), scope(context.overlay), gameScope(game) {
    gameScope.listen(systemEvent, [this](const SystemEvent& event) {
        // Any system event other than a resume counts as leaving the front.
        gameIsInFront = event.type == SystemEventType::applicationResume;
    });
}

NotificationId NotificationsStandIn::schedule(std::int64_t secondsAhead, const Notification& notification) {
    const NotificationId id = ++lastId;
    nlohmann::json arguments{
        {"id", id}, {"seconds", secondsAhead}, {"alert", notification.alert}, {"badge", notification.badge}};
    for (const auto& entry : notification.custom)
        std::visit([&](const auto& value) { arguments["custom"][entry.first] = value; }, entry.second);
    log.record(service, "schedule", arguments);
    pending[id] =
        scope.after(static_cast<double>(secondsAhead) * 1000, [this, id, notification] { deliver(id, notification); });
    return id;
}

void NotificationsStandIn::deliver(NotificationId id, const Notification& notification) {
    log.record(service, "deliver", {{"id", id}});
    pending.erase(id);
    // The badge changes even when the game is in the background; only the listener depends on its
    // being in front.
    badgeNumber = notification.badge;
    if (gameIsInFront)
        callIfSet(listener, NotificationType::local);
}

void NotificationsStandIn::cancel(NotificationId id) {
    log.record(service, "cancel", {{"id", id}});
    pending[id].cancel();
    pending.erase(id);
}

void NotificationsStandIn::cancelAll() {
    log.record(service, "cancelAll");
    // Drops the timers but not the watch on system events, which belongs to gameScope.
    scope.clear();
    pending.clear();
}

void NotificationsStandIn::setBadge(int number) {
    log.record(service, "setBadge", {{"badge", number}});
    badgeNumber = number;
}

} // namespace tombrelle
