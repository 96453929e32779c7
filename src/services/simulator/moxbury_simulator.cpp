#include "services/simulator/moxbury_simulator.hpp"

#include "core/events/ad_events.hpp"
#include "core/state/flags.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"
#include "presentation/toolkit.hpp"

namespace tombrelle {

namespace {

constexpr TestPicture publisherPicture{"publisher.jpg", "moxbury.jpg"};
constexpr double screenMargin = 50;
constexpr double pictureMargin = 25;
constexpr double publisherCloseSquareSize = 50;
constexpr Color publisherCloseSquareColor{1, 0, 0};
// The square stands on the picture, in its corner: above the frame it would lie over the stars counter's end.
constexpr double publisherCloseSquareInset = pictureMargin + 10;
constexpr double publisherCrossScale = 0.75;

Size inset(Size size, double margin) {
    return {size.width - 2 * margin, size.height - 2 * margin};
}

} // namespace

MoxburySimulator::MoxburySimulator(TestPictures testPictures, const Toolkit& toolkit, ServiceFlags& flags)
    : pictures(std::move(testPictures)), toolkit(toolkit), flags(flags), scope(pictures.engine) {
    // Like a native ad, it stays above the game: a widget that comes to the front later, such as the stars counter,
    // would otherwise cover its close square and leave no way out.
    scope.listen(enterFrame, [this] {
        if (shown)
            shown->toFront();
    });
}

bool MoxburySimulator::loadMoxburyAd() {
    flags.gamesUntilMoxburyAdDisabled = ServiceFlags::gamesWithMoxburyAd;
    return true;
}

bool MoxburySimulator::showMoxburiAd() {
    Engine& engine = pictures.engine;
    auto& ad = engine.stage.add<Actor>(engine);
    ad.name = "simulatorPublisherAd";
    ad.moveTo(engine.screen.center);
    shown = ad;

    const Size size = inset(engine.screen.size(), screenMargin);
    ad.add<Rectangle>(size);
    pictures.addTo(ad, publisherPicture, inset(size, pictureMargin));

    auto& closeSquare = ad.add<Group>();
    closeSquare.name = "closeButton";
    closeSquare.add<Rectangle>(Size{publisherCloseSquareSize, publisherCloseSquareSize}, publisherCloseSquareColor);
    toolkit.addImage(closeSquare, "button-close.png", {.scale = publisherCrossScale});
    constexpr double fromEdge = publisherCloseSquareInset + publisherCloseSquareSize / 2;
    closeSquare.moveTo({size.width / 2 - fromEdge, fromEdge - size.height / 2});
    ad.scope.onTouch(closeSquare, [&ad, &engine](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) {
            ad.removeSelf();
            engine.events.dispatch(moxburyAdClosedEvent);
        }
        return true;
    });
    return true;
}

} // namespace tombrelle
