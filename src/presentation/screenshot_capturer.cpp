#include "presentation/screenshot_capturer.hpp"

#include "core/events/board_events.hpp"
#include "core/log.hpp"
#include "core/properties/colors.hpp"
#include "engine/engine.hpp"

#include <utility>

namespace tombrelle {
namespace {

constexpr double captureInterval = 500;

} // namespace

ScreenshotCapturer::ScreenshotCapturer(Engine& engine, const Device& device, std::filesystem::path documents)
    : camera(engine.camera), documents(std::move(documents)), scope(engine) {
    // Android may take the graphics memory away from a suspended app, and the capture with it.
    if (device.isAndroid())
        scope.listen(eventTypeCleanLastCapturedScreen, [this, resolution = engine.screen.pixelsPerUnit] {
            stopCapturing();
            writeHeldCapture(Color::black(), resolution);
        });
}

void ScreenshotCapturer::startCapturing(DisplayObject& newTarget, std::function<Bounds()> captureRect, bool noTimer) {
    timer.cancel();
    target = newTarget;
    getCaptureRect = std::move(captureRect);
    if (!noTimer)
        timer = scope.every(captureInterval, [this] { immediateScreenshot(); });
}

void ScreenshotCapturer::immediateScreenshot(bool cancelTimer) {
    if (cancelTimer)
        timer.cancel();
    if (!target)
        return;
    if (Picture capture = camera.captureScreen(getCaptureRect()))
        held = std::move(capture);
}

void ScreenshotCapturer::stopCapturing() {
    timer.cancel();
    target.reset();
}

void ScreenshotCapturer::saveFile() {
    const std::filesystem::path previous = currentFile();
    std::error_code ignored;
    if (writeHeldCapture(properties::defaultDarkColor, 1) && previous != currentFile())
        std::filesystem::remove(previous, ignored);
}

std::filesystem::path ScreenshotCapturer::currentFile() const {
    return documents / std::filesystem::path(currentFilename).filename();
}

bool ScreenshotCapturer::writeHeldCapture(Color background, double pixelsPerUnit) {
    if (!held)
        return false;
    std::string name = fmt::format("screenshot{:.14g}.jpg", scope.now());
    if (!camera.saveJpeg(std::exchange(held, {}), documents / name, background, pixelsPerUnit)) {
        log::error("The screenshot {} could not be written", name);
        return false;
    }
    currentFilename = std::move(name);
    return true;
}

} // namespace tombrelle
