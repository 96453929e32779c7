// The cross-promotion client's notifications, and the events by which it can be driven.
#pragma once

#include "engine/display/group.hpp"
#include "engine/loop/event.hpp"

#include <span>

namespace tombrelle {

struct PromoIcon {
    std::string title;
    std::string id;
    std::unique_ptr<Group> icon;
    int order = 0;
};

struct CpsNotification {
    enum class Type { getData, apps };

    Type type = Type::getData;
    bool status = false;       // whether a list has arrived
    std::span<PromoIcon> data; // a listener may take the icons

    void describe(Fields& fields) const {
        fields("type", type == Type::getData ? "CPS_GET_DATA" : "CPS_APPS")("status", status);
    }
};
inline constexpr Event<CpsNotification> cpsEvent{"CPS_EVENT"};

struct CpsOptions {
    std::string key;
    std::string appId; // this game's
    double iconSize = 0;
    std::function<void(const CpsNotification&)> listener; // without one, notifications go out as events

    void describe(Fields& fields) const { fields("appId", appId)("iconSize", iconSize); }
};
inline constexpr Event<CpsOptions> cpsInitEvent{"CPS_INIT"};

inline constexpr Event<> cpsFetchEvent{"CPS_FETCH"};

struct CpsShow {
    std::string appId;

    void describe(Fields& fields) const { fields("appId", appId); }
};
inline constexpr Event<CpsShow> cpsShowEvent{"CPS_SHOW"};

} // namespace tombrelle
