// The place to the right of the start button, which offers the player one thing at a time.
#pragma once

#include "engine/loop/scope.hpp"
#include "menu/good_news/good_news_choice.hpp"
#include "presentation/buttons/good_news_button.hpp"

namespace tombrelle {

class LeftSlot;
class MenuStatus;
class Player;
class RecolorList;
struct ChooseButtonToHide;
struct MenuNeeds;

class GoodNewsSlot {
public:
    struct Callbacks {
        Callback regenerateCharacter;
        Callback afterDraw;
    };

    GoodNewsSlot(const MenuNeeds& needs, MenuStatus& status, Group& center, LeftSlot& leftSlot, RecolorList& colors,
                 Callbacks callbacks);

    // The menu calls these around its moves.
    void prepareMoveIn(bool afterRun);
    void finishMoveIn();
    void prepareMoveOut();

    // A run was asked for. A ready gift is opened first.
    void prepareStart(const Callback& start);
    void stopTimers();

    // Besides the one on offer, a widget that has paid out may still be on its way out.
    std::vector<Handle<GoodNewsButton>> widgets() const;
    bool holds(GoodNews kind) const { return static_cast<bool>(byKind[static_cast<int>(kind)]); }

    // A widget is sliding, or owes the player something.
    bool isBusy() const;

    void remove(GoodNews kind) { widget(kind).remove(); }
    void empty();

    // Empties the slot unless it holds a gift that is ready.
    void removeCurrentGNWButton();

private:
    Handle<GoodNewsButton>& widget(GoodNews kind) { return byKind[static_cast<int>(kind)]; }
    GoodNewsButton* shownWidget() { return buttonShown ? widget(*buttonShown).get() : nullptr; }

    void listen();
    GoodNewsFacts facts() const;
    void chooseButtonToShow(bool transButton);
    void chooseButtonToHide(const ChooseButtonToHide& request);
    bool checkIfShowUnlockCharacterWidget(double delay = 0);
    void slideIn(GoodNewsButton& button, double delay, Callback onArrived = {});
    void slideAway(GoodNewsButton& button, bool chooseAgain);

    void follow(GoodNewsRule rule, bool transButton);
    void show(GoodNews kind, std::unique_ptr<GoodNewsButton> button);
    void createChallengeRewardButton(bool handedOver);
    void createUnlockNewArrowButton();
    void createUpgradePowerupButton();
    void onDrawOpened();

    const MenuNeeds& needs;
    MenuStatus& status;
    Group& center;
    LeftSlot& leftSlot;
    RecolorList& colors;
    Callbacks callbacks;
    Player& player;
    Dispatcher& events;
    Scope scope;

    std::array<Handle<GoodNewsButton>, goodNewsKinds> byKind;

    // Stays set after its widget has been used, so that nothing new is offered until the next run.
    std::optional<GoodNews> buttonShown;
    bool increasePowerupButtonRunsCount = false;
};

} // namespace tombrelle
