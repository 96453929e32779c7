/*
 * Takes a popup through showing, closing and handing over to another screen. show and hide do the
 * common work on overlay, sounds and back key, and leave the motion to moveIn and moveOut, whose
 * callback ends the step. isMoving and isShown guard the way out, so close and handOver do nothing
 * while a motion runs. A full hide removes the screen; one that keeps its state leaves it ready
 * for comeBack.
 */
#include "presentation/screens/popup_screen.hpp"

#include "core/events/menu_events.hpp"
#include "core/events/sound_events.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

using Sounds = PopupStyle::Sounds;
using HideCallback = PopupStyle::HideCallback;

PopupScreen::PopupScreen(Toolkit& toolkit, PopupOptions options, PopupStyle style)
    : Actor(toolkit.engine), toolkit(toolkit), options(std::move(options)), style(style) {
    if (style.overlay == PopupStyle::Overlay::none)
        return;
    darkOverlay = toolkit.addBackdrop(toolkit.engine.stage, properties::defaultDarkColor);
    darkOverlay->alpha = 0;
    scope.onTouch(*darkOverlay, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && this->style.overlay == PopupStyle::Overlay::closesOnTouch)
            close();
        // Taken in every phase, so a touch that closes nothing does not reach what lies below
        // either.
        return true;
    });
}

void PopupScreen::show(Callback showCallback, Callback hideCallback) {
    isMoving = isShown = true;
    // An empty callback keeps the earlier one, so comeBack, which passes none, does not lose it.
    if (hideCallback)
        keptHideCallback = std::move(hideCallback);
    if (style.sounds != Sounds::none)
        events.dispatch(style.sounds == Sounds::stats ? eventTypeSoundStatsMoveIn : eventTypeSoundMoveIn);
    toolkit.switchButtons(false);

    // The overlay must come to the front before the screen, or it would cover it.
    if (darkOverlay)
        darkOverlay->toFront();
    toFront();
    fadeOverlay(style.overlayAlpha);
    backKey.listen(eventTypeBackButtonPressed, [this] { close(); });
    moveIn(scope.guard([this, showCallback = std::move(showCallback)] {
        isMoving = false;
        onShown(showCallback);
    }));
}

void PopupScreen::onShown(const Callback& showCallback) {
    callIfSet(showCallback);
    toolkit.switchButtons(true);
}

void PopupScreen::hide(Callback callback, bool keepState) {
    isMoving = true;
    // show listens anew each time, so without this a screen that comes back would have two
    // listeners.
    backKey.clear();
    if (style.sounds != Sounds::none)
        events.dispatch(style.sounds == Sounds::stats ? eventTypeSoundStatsMoveOut : eventTypeSoundMoveOut);
    if (!keepState) {
        fadeOverlay(0);
        if (style.hideCallback == HideCallback::whenHideStarts)
            callIfSet(keptHideCallback);
    }
    moveOut(scope.guard([this, callback = std::move(callback), keepState] {
        isMoving = isShown = false;
        if (keepState)
            callIfSet(callback);
        else
            finishHide(callback);
    }));
}

// After close, the order is onClosed, a whenOut callback, afterHideCallback, the menu or
// closeCallback, the removal, and last a whenRemoved callback.
void PopupScreen::finishHide(const Callback& callback) {
    onClosed();
    if (style.hideCallback == HideCallback::whenOut)
        callIfSet(keptHideCallback);
    afterHideCallback();
    callIfSet(callback);
    removeSelf();
    if (style.hideCallback == HideCallback::whenRemoved)
        callIfSet(keptHideCallback);
}

void PopupScreen::close() {
    if (isMoving || !isShown || !mayClose())
        return;
    onClosing();
    toolkit.switchButtons(false);
    hide([this] {
        if (options.openedFromMainMenu)
            events.dispatch(eventTypeMenuMoveIn, {.noSound = true});
        else
            callIfSet(options.closeCallback);
        toolkit.switchButtons(true);
    });
}

// This hide does not switch the buttons back on. If openNext shows another popup, that one does so
// at the end of its entrance.
void PopupScreen::handOver(Callback openNext, ButtonsMeanwhile buttons) {
    if (isMoving || !isShown)
        return;
    if (buttons == ButtonsMeanwhile::off)
        toolkit.switchButtons(false);
    hide(std::move(openNext), true);
}

Callback PopupScreen::comeBack() {
    return scope.guard([this] { show(); });
}

void PopupScreen::fadeOverlay(double alpha) {
    if (!darkOverlay)
        return;
    // A fade still under way would compete with the new one for the alpha.
    scope.cancelTransitions(*darkOverlay);
    scope.transition(*darkOverlay,
                     {.alpha = alpha, .time = properties::settingsScreenShowHideTransTime, .ease = style.overlayEase});
}

namespace {

// The closing screen is passed over because it may still be on the stage when finalize asks. Only
// direct children of the stage are looked at.
bool isAnyScreenOpenBut(const Group& stage, const PopupScreen* closing) {
    const auto isScreen = [closing](const auto& object) {
        return object.get() != closing && dynamic_cast<const PopupScreen*>(object.get()) != nullptr;
    };
    return std::ranges::any_of(stage.children(), isScreen);
}

} // namespace

// Whatever waits for the screens to close, such as a challenge bar that would have covered their buttons, hears it
// from the last one, however it went.
void PopupScreen::finalize() {
    // The overlay was added to the stage, not to this screen, so it has to be removed separately.
    darkOverlay.remove();
    if (!isAnyScreenOpenBut(toolkit.engine.stage, this))
        events.dispatch(eventTypeScreensClosed);
}

bool isAnyScreenOpen(const Group& stage) {
    return isAnyScreenOpenBut(stage, nullptr);
}

} // namespace tombrelle
