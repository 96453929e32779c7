// The star balance, and the counter that shows it.
#pragma once

#include "core/events/input_events.hpp"
#include "engine/color.hpp"
#include "engine/loop/callback.hpp"

namespace tombrelle {

struct StarsCountChanged {
    int value = 0;         // the new balance
    bool last = false;     // a grant has ended on it
    bool gameplay = false; // it changed during a run
    std::optional<double> duration;

    void describe(Fields& fields) const {
        fields("value", value)("last", last)("gameplay", gameplay)("duration", duration);
    }
};
inline constexpr Event<StarsCountChanged> eventTypeStarsCountChanged{"eventTypeStarsCountChanged"};

// Whether the counter follows `eventTypeStarsCountChanged`.
inline constexpr Event<StateChange> eventTypeSetCurrencyListener{"eventTypeSetCurrencyListener"};

struct StarsCountSet {
    int value = 0;

    void describe(Fields& fields) const { fields("value", value); }
};
inline constexpr Event<StarsCountSet> eventTypeStarsCountChangedManually{"eventTypeStarsCountChangedManually"};

struct AnimateUpdateCurrency {
    int value = 0; // negative when spent
    std::optional<double> duration;
    bool unlockButtons = false; // when the count ends

    void describe(Fields& fields) const {
        fields("value", value)("duration", duration)("unlockButtons", unlockButtons);
    }
};
inline constexpr Event<AnimateUpdateCurrency> eventTypeAnimateUpdateCurrency{"eventTypeAnimateUpdateCurrency"};

struct CurrencyWidgetShow {
    double time = 500;
    double delay = 0;
    bool fromMainMenu = false;
    bool fromRight = false;
    std::function<void(Callback openShop)> beforeShowCallback; // hides the screen below, then opens the shop
    Callback closeCallback;                                    // brings that screen back
    bool lockButton = false;
    std::optional<std::string_view> replacement; // the icon's frame; a literal
    std::optional<Color> color;
    std::optional<double> x;
    std::optional<double> y;

    void describe(Fields& fields) const {
        fields("time", time)("delay", delay)("fromMainMenu", fromMainMenu)("fromRight", fromRight)(
            "lockButton", lockButton)("replacement", replacement)("x", x)("y", y);
    }
};
inline constexpr Event<CurrencyWidgetShow> currencyWidgetShow{"currencyWidgetShow"};

struct CurrencyWidgetHide {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;

    void describe(Fields& fields) const { fields("time", time)("delay", delay)("x", x)("y", y); }
};
inline constexpr Event<CurrencyWidgetHide> currencyWidgetHide{"currencyWidgetHide"};

struct ShowIAPScreen {
    Callback closeCallback;
};
inline constexpr Event<ShowIAPScreen> showIAPScreen{"showIAPScreen"};

} // namespace tombrelle
