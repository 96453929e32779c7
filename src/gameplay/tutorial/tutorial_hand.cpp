/*
 * Lays out the hand, its circles and the hint once, then slides the actor as a whole, so the parts
 * keep their places relative to each other. A repeating timer feeds circles to the fingertip until
 * `leave` stops it, and that timer also tells whether leaving has begun.
 */
#include "gameplay/tutorial/tutorial_hand.hpp"

#include "presentation/motion/loops.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {
namespace {

constexpr double enteringY = 300;
constexpr double restingY = -80;
constexpr double goneY = 350;
constexpr double slideTime = 2 * properties::HUDTransitionTime;

constexpr Point marginToCorner{80, 120};
constexpr Point handToFingertip{-30, -40};
constexpr double handToHint = 100;
constexpr double circleInterval = 500;

} // namespace

TutorialHand::TutorialHand(Toolkit& toolkit) : Actor(toolkit.engine), toolkit(toolkit), circles(add<Group>()) {
    name = "tutorialHand";
    const Screen& screen = toolkit.screen;

    Image& hand = toolkit.addImage(*this, "icon-hand.png");
    hand.x = screen.x + screen.width - hand.width() / 2 - marginToCorner.x;
    hand.y = screen.y + screen.height - hand.height() / 2 - marginToCorner.y;
    // The whole actor rests 80 above this layout, so a banner lifts the hand only by what exceeds
    // that: 20 for a banner 100 high.
    if (toolkit.bannerRoom.bannerDisplayed)
        hand.y -= toolkit.bannerRoom.height() + restingY;
    hand.rotation = 340;
    pulse(scope, hand, {.to = 0.8, .time = 300});

    circles.moveTo(hand.position() + handToFingertip);
    addTouchCircle();
    circleCreatorTimer = scope.every(circleInterval, [this] { addTouchCircle(); });

    toolkit.addText(*this, texts::tutorialHintText,
                    {.x = screen.center.x, .y = hand.y + handToHint, .width = screen.width, .align = Align::center});

    y = enteringY;
    slide = scope.transition(*this, {.y = restingY, .time = slideTime, .ease = Ease::outBack});
}

// A second call finds the timer cancelled and returns. The entering slide is cancelled first, as
// both transitions drive `y`.
void TutorialHand::leave() {
    if (!circleCreatorTimer.isPending())
        return;
    circleCreatorTimer.cancel();
    slide.cancel();
    scope.transition(*this,
                     {.y = goneY, .time = slideTime, .ease = Ease::outBack, .onComplete = [this] { removeSelf(); }});
}

// A circle lives 1300 and a new one comes every 500, so up to three overlap.
void TutorialHand::addTouchCircle() {
    Image& circle = toolkit.addImage(circles, "icon-hand-circle.png", {.scale = 0.2});
    scope.transition(circle,
                     {.scale = 1.4, .alpha = 0, .time = 1300, .onComplete = [&circle] { circle.removeSelf(); }});
}

} // namespace tombrelle
