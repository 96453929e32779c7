/*
 * Turns touches into presses, clicks and cancellations, and paints the button to match. Touches
 * reach onTouch(), which leads a first contact to press(), a release to click(), and a finger that
 * slides off to letGo(). The toolkit's shared button state lets one button at a time be held and
 * can lock them all, while holdingFinger tells which finger holds this one. Colours are computed
 * into an idle and a pressed look, which showLook() chooses between.
 */
#include "presentation/buttons/button.hpp"

#include "core/events/input_events.hpp"
#include "engine/display/shapes.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double pressedPieAlpha = 0.5;

// Hidden shapes would otherwise be left out of hit testing, so the flag is set along with hiding.
DisplayObject& asTouchArea(DisplayObject& shape) {
    shape.isVisible = false;
    shape.isHitTestable = true;
    return shape;
}

} // namespace

Button::Button(Toolkit& toolkit, ButtonOptions buttonOptions)
    : Actor(toolkit.engine), background(add<Group>()), image(add<Group>()), toolkit(toolkit),
      options(std::move(buttonOptions)) {
    name = options.name;
    computeColors();
    // Both groups listen because children are added later. hitObject() is asked at each touch, so
    // the image stops responding once the background has a child.
    for (Group* part : {&background, &image})
        scope.onTouch(*part, [this, part](const Touch& touch) { return part == &hitObject() && onTouch(touch); });
}

DisplayObject& Button::addTouchArea(double radius) {
    return asTouchArea(hitObject().add<Circle>(radius));
}

DisplayObject& Button::addTouchArea(Size size) {
    return asTouchArea(hitObject().add<Rectangle>(size));
}

void Button::addAddon(std::unique_ptr<DisplayObject> object, Point shift) {
    addon.remove();
    addon = insert(std::move(object));
    addon->moveTo(image.position() + shift);
}

// Enabling alone does not lift a block: after deactivate with block, the button stays off until
// unblock is passed.
void Button::activate(const Activation& activation) {
    enabled = true;
    if (activation.unblock) {
        options.buttonBlocked = false;
        blockedCallback = {};
    }
    if (activation.dim)
        options.buttonDisableDim = true;
}

void Button::deactivate(const Deactivation& deactivation) {
    enabled = false;
    if (deactivation.block) {
        options.buttonBlocked = true;
        if (deactivation.blockedCallback)
            blockedCallback = deactivation.blockedCallback;
    }
    if (deactivation.undim)
        options.buttonDisableDim = false;
    // A finger may be down at this moment; without this the button would keep the touch focus and
    // its place as the current button.
    letGo();
}

void Button::setFocus(const Touch& touch) {
    toolkit.engine.touches.setFocus(hitObject(), touch.id);
    onTouch(touch);
}

bool Button::isOn() const {
    return enabled && !options.buttonBlocked && toolkit.buttons.allowTouches();
}

bool Button::onTouch(const Touch& touch) {
    if (!isOn()) {
        letGo();
        if (options.buttonBlocked)
            callIfSet(blockedCallback);
        if (options.buttonDisableDim)
            showLook(true);
        return false;
    }
    if (touch.phase == TouchPhase::began) {
        press(touch);
        return true;
    }
    // Another finger's touches are swallowed here, so they can neither click nor cancel the press.
    if (holdingFinger != touch.id)
        return true;

    if (touch.phase == TouchPhase::ended) {
        click();
    } else if (touch.phase == TouchPhase::cancelled) {
        letGo();
    } else if (!hitObject().contentBounds().contains(touch.position)) {
        // The focus goes first, so that whoever is handed the touch can keep it.
        letGo();
        callIfSet(options.sendFocusFunction, touch);
        callIfSet(options.onCancelFunction);
        return false;
    }
    return true;
}

void Button::press(const Touch& touch) {
    if (!options.notFront)
        toFront();
    // While another button is held, this one takes no focus and no finger, so the release will not
    // click it. onBeganFunction runs all the same.
    if (!toolkit.buttons.currentButton) {
        toolkit.buttons.currentButton = *this;
        toolkit.engine.touches.setFocus(hitObject(), touch.id);
        holdingFinger = touch.id;
        showLook(true);
    }
    callIfSet(options.onBeganFunction);
}

// Does nothing unless a finger holds this button, so it can be called at any time and never clears
// another button's hold.
void Button::letGo() {
    if (!holdingFinger)
        return;
    toolkit.engine.touches.releaseFocus(*holdingFinger);
    holdingFinger.reset();
    toolkit.buttons.currentButton.reset();
    showLook(false);
}

// The lock comes before the callback so that the callback can lift it again. A checker that
// answers false skips the callback but not the pressed event. That event is dispatched from this
// button's members, so the button must still exist when the callback returns.
void Button::click() {
    letGo();
    if (!options.doNotDisableOnCallback)
        toolkit.buttons.lock();
    if (options.callback && (!options.checker || options.checker()))
        callIfSet(options.callback);
    events.dispatch(eventTypeButtonPressed, {.sound = options.playSound});
}

void Button::setColors(Color idle, Color pressed) {
    idleLook.plain = idle;
    pressedLook.plain = pressed;
}

void Button::changeColor() {
    computeColors();
    paintBackground(holdingFinger ? pressedLook : idleLook);
}

// Without colour options the looks stay as they are, so colours given through setColors() then
// survive changeColor().
void Button::computeColors() {
    if (!options.colors)
        return;
    const ButtonColors& colors = *options.colors;
    const auto at = [&](double brightness) {
        return toolkit.colorOf({.brightness = brightness, .additionalHue = colors.additionalBgColorHue});
    };
    idleLook = {at(colors.bgColorBrightnessOn), at(colors.bgColorBrightnessDarkerOn)};
    pressedLook = {at(colors.bgColorBrightnessOff), at(colors.bgColorBrightnessDarkerOff)};
}

void Button::showLook(bool pressed) {
    if (options.noAnimation)
        return;
    const Look& look = pressed ? pressedLook : idleLook;
    // Recolouring goes first; the pie's dimming to 0.5 is used only when there is no plain colour
    // or no background to paint.
    if (look.plain && background.numChildren() > 0)
        paintBackground(look);
    else if (options.pie && image.numChildren() > 0)
        image.children().front()->alpha = pressed ? pressedPieAlpha : 1;
}

void Button::paintBackground(const Look& look) {
    for (const auto& part : background.children()) {
        const bool isDarker = std::ranges::count(darkerParts, part.get(), &Handle<DisplayObject>::get) > 0;
        // A part whose colour is unset keeps its fill, as a darker rim does when only setColors()
        // has supplied colours.
        if (const std::optional<Color>& color = isDarker ? look.darker : look.plain)
            part->setFillColor(*color);
    }
}

} // namespace tombrelle
