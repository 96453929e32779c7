// Moving the main menu, and its slot for good news.
#pragma once

#include "core/events/input_events.hpp"
#include "engine/loop/callback.hpp"

namespace tombrelle {

// Declared only, because WidgetReference holds nothing more than a pointer to it.
class DisplayObject;

struct MenuMoveIn {
    bool endGame = false;
    bool noSound = false;
    Callback callback;

    // The callback is not listed, so a described move shows its two flags but not whether somebody
    // waits for its end.
    void describe(Fields& fields) const { fields("endGame", endGame)("noSound", noSound); }
};
inline constexpr Event<MenuMoveIn> eventTypeMenuMoveIn{"eventTypeMenuMoveIn"};

struct MenuMoveOut {
    Callback callback;
    // Absent and 0 are different messages: absent gives no delay at all and leaves the choice to
    // the receiver, while 0 asks for none.
    std::optional<double> moveOutDelay;
    bool startGame = false;

    void describe(Fields& fields) const { fields("moveOutDelay", moveOutDelay)("startGame", startGame); }
};
inline constexpr Event<MenuMoveOut> eventTypeMenuMoveOut{"eventTypeMenuMoveOut"};

// Shares its payload with eventTypeToggleButton from input_events.hpp. The compiler accepts either
// constant with a StateChange, so only the constant tells the menu's state from the switching of
// buttons.
inline constexpr Event<StateChange> eventTypeMenuShownState{"eventTypeMenuShownState"};

// The last screen above the board has closed, or been taken away, and none is parked: nothing covers the menu now.
inline constexpr Event<> eventTypeScreensClosed{"eventTypeScreensClosed"};

// The theme's hue has moved on.
inline constexpr Event<> eventTypeRecolorChallengeWidget{"eventTypeRecolorChallengeWidget"};

struct RefreshSyncHighscore {
    int bestScore = 0;

    void describe(Fields& fields) const { fields("bestScore", bestScore); }
};
inline constexpr Event<RefreshSyncHighscore> eventTypeRefreshSyncHighscore{"eventTypeRefreshSyncHighscore"};

inline constexpr Event<> eventReplaceCharacterOnMainMenu{"eventReplaceCharacterOnMainMenu"};
inline constexpr Event<> eventTypeShowCharactersScreen{"eventTypeShowCharactersScreen"};
inline constexpr Event<> eventTypeUpdateStatisticButton{"eventTypeUpdateStatisticButton"};
inline constexpr Event<> refreshDailyRewardScreen{"refreshDailyRewardScreen"};

struct ChooseButtonToShow {
    bool transButton = false; // it slides in by itself

    void describe(Fields& fields) const { fields("transButton", transButton); }
};
inline constexpr Event<ChooseButtonToShow> eventTypeChooseButtonToShow{"eventTypeChooseButtonToShow"};

struct ChooseButtonToHide {
    // The two flags are independent fields, so a sender can set both, one or neither; a receiver
    // has to cope with all four cases.
    bool showRewardButton = false;
    bool showRewardButtonIfInMenu = false;

    void describe(Fields& fields) const {
        fields("showRewardButton", showRewardButton)("showRewardButtonIfInMenu", showRewardButtonIfInMenu);
    }
};
inline constexpr Event<ChooseButtonToHide> eventTypeChooseButtonToHide{"eventTypeChooseButtonToHide"};

// The dispatch answers whether the widget was shown.
struct CheckUnlockWidget {
    // Unlike moveOutDelay in MenuMoveOut this is not optional: a sender that says nothing asks for
    // a delay of 0.
    double delay = 0;

    void describe(Fields& fields) const { fields("delay", delay); }
};
inline constexpr Event<CheckUnlockWidget> eventTypeCheckIfShowUnlockNewCharacterWidget{
    "eventTypeCheckIfShowUnlockNewCharacterWidget"};

struct ClearRewardButton {
    bool onlyClear = false;

    void describe(Fields& fields) const { fields("onlyClear", onlyClear); }
};
inline constexpr Event<ClearRewardButton> eventTypeClearRewardButtonMenuReference{
    "eventTypeClearRewardButtonMenuReference"};

struct WidgetReference {
    // Null until the sender sets it, so check it before use. A raw pointer does not keep the
    // object alive: a receiver that stores it must drop it before the object is destroyed.
    DisplayObject* ref = nullptr;
};
inline constexpr Event<WidgetReference> eventTypeReloadFreeGiftRef{"eventTypeReloadFreeGiftRef"};

inline constexpr Event<> eventTypeVideoRewardButtonRemoved{"eventTypeVideoRewardButtonRemoved"};
inline constexpr Event<> characterBoughtNotEnoughCurrency{"characterBoughtNotEnoughCurrency"};

} // namespace tombrelle
