// Notifications that the system shows while the game is away, and the badge on the game's icon.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace tombrelle {

using NotificationId = int;

struct Notification {
    std::string alert;
    int badge = 0;
    std::map<std::string, std::variant<std::string, bool>> custom;
};

enum class NotificationType { local, remote };

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual NotificationId schedule(std::int64_t secondsAhead, const Notification& notification) = 0;
    virtual void cancel(NotificationId id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;

    // Hears, between two frames, of each notification that reaches the running game.
    virtual void setListener(std::function<void(NotificationType)> listener) = 0;
};

} // namespace tombrelle
