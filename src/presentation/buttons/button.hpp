// The game's touch button. Fill its `background` and its `image`, from outside or in a derived class.
#pragma once

#include "engine/display/actor.hpp"
#include "presentation/shade.hpp"

namespace tombrelle {

class Toolkit;

// The brightnesses at which a button's background shows the theme's hue.
struct ButtonColors {
    double additionalBgColorHue = 0;
    double bgColorBrightnessOn = properties::menuHSBColorBrightness;      // idle
    double bgColorBrightnessOff = properties::menuDarkHSBColorBrightness; // pressed
    double bgColorBrightnessDarkerOn = properties::menuHSBColorButtonBorderBrightness;
    double bgColorBrightnessDarkerOff = properties::menuDarkHSBColorButtonBorderBrightness;
};

inline constexpr ButtonColors plainButtonColors;
inline constexpr ButtonColors accentButtonColors{.additionalBgColorHue = properties::buttonAdditionalHueValue};
inline constexpr ButtonColors darkButtonColors{.bgColorBrightnessOn = properties::menuDarkHSBColorBrightness,
                                               .bgColorBrightnessOff = properties::menuHSBColorBrightness};

struct ButtonOptions {
    std::string name;
    Callback callback;
    std::optional<ButtonColors> colors; // without them the background keeps its own fill
    bool notFront = false;              // a touch does not raise the button above its siblings
    bool pie = false;                   // without colours, the image's first child dims while pressed
    bool noAnimation = false;
    bool doNotDisableOnCallback = false;
    bool playSound = true;
    bool buttonBlocked = false;
    bool buttonDisableDim = false; // looks pressed when it is touched while off
    std::function<bool()> checker; // false skips the callback
    Callback onBeganFunction;
    Callback onCancelFunction;                           // the finger slid off
    std::function<void(const Touch&)> sendFocusFunction; // just before that
};

class Button : public Actor {
public:
    Button(Toolkit& toolkit, ButtonOptions options);

    Group& background; // takes the colours and the touches
    Group& image;      // takes the touches while the background is empty

    // Gives a child of the background the darker colours, as a rim has.
    void markDarker(DisplayObject& part) { darkerParts.emplace_back(part); }

    // An invisible shape that is touched along with the rest. Add it after the background.
    DisplayObject& addTouchArea(double radius);
    DisplayObject& addTouchArea(Size size);

    // Puts an object on top, at an offset from the image, in place of the one put there before.
    void addAddon(std::unique_ptr<DisplayObject> object, Point shift = {});

    void setCallback(Callback callback) { options.callback = std::move(callback); }

    // Takes the colours anew from the theme's hue, and paints the background.
    virtual void changeColor();

    // These show from the next touch on, and until the next `changeColor`.
    void setColors(Color idle, Color pressed);

    struct Activation {
        bool unblock = false;
        bool dim = false;
    };
    struct Deactivation {
        bool block = false; // stays off until an activation unblocks it
        Callback blockedCallback;
        bool undim = false;
    };

    void activate() { activate({}); }
    void activate(const Activation& activation);
    void deactivate() { deactivate({}); }
    void deactivate(const Deactivation& deactivation);
    bool isActivated() const { return enabled; }
    bool checkIfButtonBlocked() const { return options.buttonBlocked; }

    // Takes over a touch that another object had.
    void setFocus(const Touch& touch);

    // Ends a press without a click.
    void letGo();

protected:
    // Shows the pressed look, or the idle one again.
    virtual void showLook(bool pressed);

    Toolkit& toolkit;

private:
    struct Look {
        std::optional<Color> plain;
        std::optional<Color> darker;
    };

    Group& hitObject() { return background.numChildren() > 0 ? background : image; }
    bool isOn() const;
    bool onTouch(const Touch& touch);
    void press(const Touch& touch);
    void click();
    void computeColors();
    void paintBackground(const Look& look);

    ButtonOptions options;
    bool enabled = true;
    Callback blockedCallback;
    std::optional<int> holdingFinger;
    Look idleLook;
    Look pressedLook;
    std::vector<Handle<DisplayObject>> darkerParts;
    Handle<DisplayObject> addon;
};

} // namespace tombrelle
