// The main menu: a group inside the board's scene that slides in between runs, and out for a run or a screen.
#pragma once

#include "core/events/menu_events.hpp"
#include "menu/good_news/good_news_slot.hpp"
#include "menu/hue_cycle.hpp"
#include "menu/left_slot.hpp"
#include "menu/menu_navigation.hpp"
#include "menu/menu_needs.hpp"
#include "menu/menu_status.hpp"
#include "menu/parts/menu_parts.hpp"
#include "menu/prompts/daily_reward_prompt.hpp"
#include "menu/prompts/menu_ads.hpp"
#include "menu/prompts/rate_prompt.hpp"
#include "presentation/recolor_list.hpp"

namespace tombrelle {

class MenuScreen : public Actor {
public:
    // Moves in at once, except on the very first launch.
    explicit MenuScreen(MenuNeeds needs);

    void startTheGame();

private:
    void listen();
    MenuActions actions();

    void moveIn(const MenuMoveIn& request);
    void announceMoveIn(bool afterRun, bool noSound);
    void slideIn(bool afterRun, Callback onEnded);
    void finishMoveIn(const Callback& callback);

    void moveOut(const MenuMoveOut& request);
    void slideOut(double delay, Callback onEnded);

    void leaveForRun();
    void regenerateCharacter(bool forReward);
    void onResume();

    const MenuNeeds needs;
    MenuFlags& flags;
    MenuStatus status;
    RecolorList colors;
    HueCycle hueCycle;
    MenuParts parts;
    LeftSlot leftSlot;
    GoodNewsSlot slot;
    RatePrompt ratePrompt;
    DailyRewardPrompt dailyReward;
    MenuAds ads;
    MenuNavigation navigation;

    Scope& move = makeScope();       // a new move takes the place of one that is still running
    bool runHasEnded = false;        // until a move-in after it gets to its end
    bool statisticsGainHeld = false; // behind a screen or the draw, until the menu is back
};

} // namespace tombrelle
