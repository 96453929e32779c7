// The base of every screen that opens above the board. Build one with `stage.add`, then `show` it.
#pragma once

#include "engine/display/actor.hpp"
#include "engine/display/shapes.hpp"

namespace tombrelle {

class Toolkit;

// Where the player goes when the screen is closed.
struct PopupOptions {
    Callback closeCallback;
    bool openedFromMainMenu = false; // the menu moves back in instead
};

// The ways in which screens differ.
struct PopupStyle {
    enum class Overlay { none, swallowsTouches, closesOnTouch };
    enum class Sounds { none, swoosh, stats };
    enum class HideCallback { whenHideStarts, whenOut, whenRemoved };

    Overlay overlay = Overlay::none;
    double overlayAlpha = 0.8;
    Ease overlayEase = Ease::linear;
    Sounds sounds = Sounds::swoosh;
    HideCallback hideCallback = HideCallback::whenOut;
};

class PopupScreen : public Actor {
public:
    // Comes in on top of everything, with the buttons off meanwhile. `hideCallback` is kept for the final hide, also
    // through later shows that give none.
    void show(Callback showCallback = {}, Callback hideCallback = {});

    // Goes out and calls back. The screen is then removed, or with `keepState` parked for another show.
    void hide(Callback callback = {}, bool keepState = false);

    // The player's wish to leave, as by the back key. It is ignored while the screen moves.
    void close();

    // Parks the screen and then calls `openNext`, which hands `comeBack()` to the next screen as its close callback.
    // Unless told otherwise it switches the buttons off first, for a next screen that does not switch them itself.
    // It is ignored while the screen moves.
    enum class ButtonsMeanwhile { off, asTheyAre };
    void handOver(Callback openNext, ButtonsMeanwhile buttons = ButtonsMeanwhile::off);

    // Shows the screen again, if it is still there.
    Callback comeBack();

    bool trans() const { return isMoving; }
    bool screenShown() const { return isShown; } // from the start of a show to the end of a hide

protected:
    PopupScreen(Toolkit& toolkit, PopupOptions options, PopupStyle style);

    // Each moves the screen's parts and calls back when they have all arrived.
    virtual void moveIn(Callback onEnded) = 0;
    virtual void moveOut(Callback onEnded) = 0;

    // The screen is in: runs the callback, then switches the buttons on.
    virtual void onShown(const Callback& showCallback);

    virtual bool mayClose() const { return true; }
    virtual void onClosing() {}         // a close was accepted, and the hide is about to start
    virtual void onClosed() {}          // the final hide has ended, and the callbacks are about to run
    virtual void afterHideCallback() {} // the callback kept from `show` has run, and the hide's own is next

    // Removes the dark overlay. An override has to call it.
    void finalize() override;

    Toolkit& toolkit;
    Handle<Rectangle> darkOverlay; // on the stage, just below the screen

private:
    void fadeOverlay(double alpha);
    void finishHide(const Callback& callback);

    PopupOptions options;
    PopupStyle style;
    Callback keptHideCallback;
    Scope& backKey = makeScope();
    bool isMoving = false;
    bool isShown = false;
};

// Whether a screen lies on the stage: open, on its way, or parked for the screen that it opened.
bool isAnyScreenOpen(const Group& stage);

} // namespace tombrelle
