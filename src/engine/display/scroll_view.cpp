/*
 * Turns touches into calls on `motion` and copies its offset to the content's y, both while
 * dragging and in every frame. One finger at a time owns the view, from the touch that takes the
 * focus until that touch ends or is cancelled.
 */
#include "engine/display/scroll_view.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace tombrelle {

ScrollView::ScrollView(Engine& engine, const ScrollViewOptions& options)
    : Actor(engine), touches(engine.touches), options(options),
      window(Bounds::around({0, options.size.height / 2}, options.size)), scrolled(add<Group>()),
      motion(options.size.height) {
    clip = window;
    placeContent();

    // Invisible but open to touches, it fills the window behind the content, so that gaps in the
    // content can be dragged too.
    auto& touchArea = add<Rectangle>(options.size);
    touchArea.moveTo(window.center());
    touchArea.isVisible = false;
    touchArea.isHitTestable = true;
    touchArea.toBack();

    scope.onTouch(*this, [this](const Touch& event) {
        touch(event);
        return true;
    });
    scope.listen(enterFrame, [this] {
        motion.step();
        placeContent();
    });
}

void ScrollView::touch(const Touch& touch) {
    const double fingerY = contentToLocal(touch.position).y;
    if (touch.phase == TouchPhase::began && !touches.hasFocus(*this)) {
        finger = touch.id;
        touches.setFocus(*this, touch.id);
        // The range is measured only here, so content added later counts from the next grab on.
        motion.setRange(scrollRange());
        motion.grab(fingerY);
    }
    if (finger != touch.id)
        return;

    motion.drag(fingerY);
    placeContent();
    if (touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled) {
        finger.reset();
        motion.release();
    }
}

double ScrollView::scrollRange() const {
    const double contentHeight = std::max(0.0, scrolled.localBounds().yMax);
    // Content 600 high with paddings of 20 and 10 in a window of 480 scrolls by 150. Content that
    // fits gives 0.
    return std::max(0.0, options.topPadding + contentHeight + options.bottomPadding - options.size.height);
}

} // namespace tombrelle
