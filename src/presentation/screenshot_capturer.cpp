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
    // Android may take the graphics memory away from a suspended app, and the capture with it, so it is written at
    // once, beside the file that the profile names.
    if (device.isAndroid())
        scope.listen(eventTypeCleanLastCapturedScreen, [this, resolution = engine.screen.pixelsPerUnit] {
            stopCapturing();
            writeAtOnce(Color::black(), resolution);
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
    finishWriting();
    if (!held)
        return;
    const std::filesystem::path replaced = currentFile();
    std::string name = newFilename();
    Bitmap pixels = camera.flatten(std::exchange(held, {}), properties::defaultDarkColor, 1);
    // The thread is handed the pixels and the path, and shares nothing else with the game.
    std::future<bool> written = std::async(
        std::launch::async, [pixels = std::move(pixels), file = documents / name] { return writeJpeg(pixels, file); });
    writing = Writing{.written = std::move(written), .name = std::move(name), .replaced = replaced};
}

void ScreenshotCapturer::writeAtOnce(Color background, double pixelsPerUnit) {
    finishWriting();
    if (!held)
        return;
    std::string name = newFilename();
    if (writeJpeg(camera.flatten(std::exchange(held, {}), background, pixelsPerUnit), documents / name))
        currentFilename = std::move(name);
    else
        log::error("The screenshot {} could not be written", name);
}

void ScreenshotCapturer::finishWriting() {
    if (!writing)
        return;
    Writing done = std::move(*std::exchange(writing, std::nullopt));
    if (!done.written.get()) {
        log::error("The screenshot {} could not be written", done.name);
        return;
    }
    currentFilename = std::move(done.name);
    std::error_code ignored;
    if (done.replaced != currentFile())
        std::filesystem::remove(done.replaced, ignored);
}

const std::string& ScreenshotCapturer::getCurrentFilename() {
    finishWriting();
    return currentFilename;
}

void ScreenshotCapturer::setFilename(std::string name) {
    finishWriting();
    currentFilename = std::move(name);
}

std::filesystem::path ScreenshotCapturer::currentFile() {
    finishWriting();
    return documents / std::filesystem::path(currentFilename).filename();
}

std::string ScreenshotCapturer::newFilename() const {
    return fmt::format("screenshot{:.14g}.jpg", scope.now());
}

} // namespace tombrelle
