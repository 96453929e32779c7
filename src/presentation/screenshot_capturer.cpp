/*
 * Takes pictures of part of the screen through the camera, keeps the newest in `held`, and turns
 * it into a JPEG in the documents folder. Captures come from the timer or from a direct call, and
 * writeHeldCapture moves the held one on to the writer. finishWriting collects the outcome and
 * makes the new name current. Whatever reads or sets the current name goes through finishWriting
 * first, as does the next write, so one write at most is under way.
 */
#include "presentation/screenshot_capturer.hpp"

#include "core/events/board_events.hpp"
#include "core/log.hpp"
#include "core/properties/colors.hpp"
#include "engine/engine.hpp"

#include <cmath>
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
            // The system may end the app while it is away.
            writeHeldCapture(Color::black(), resolution, false);
            // Waits for the file now. Otherwise its name would become current only at some later
            // call, which an ended app does not reach.
            finishWriting();
        });
}

void ScreenshotCapturer::startCapturing(DisplayObject& newTarget, std::function<Bounds()> captureRect, bool noTimer) {
    // A start without the timer would otherwise leave the timer of an earlier start running on the
    // new target.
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
    // The rectangle is asked for after the target check, since the function may depend on the
    // target. An empty picture does not push out the one already held.
    if (Picture capture = camera.captureScreen(getCaptureRect()))
        held = std::move(capture);
}

void ScreenshotCapturer::stopCapturing() {
    timer.cancel();
    target.reset();
}

void ScreenshotCapturer::saveFile() {
    writeHeldCapture(properties::defaultDarkColor, 1, true);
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

void ScreenshotCapturer::writeHeldCapture(Color background, double pixelsPerUnit, bool replacesCurrent) {
    finishWriting();
    if (!held)
        return;
    // Whole milliseconds: a frame clock has fractions that do not belong in a file name.
    std::string name = fmt::format("screenshot{}.jpg", static_cast<long long>(std::floor(scope.now())));
    std::filesystem::path file = documents / name;
    // The exchange empties `held`, so a second save without a new capture in between writes
    // nothing. The picture is developed here, on the calling thread, and the task is left with the
    // encoding.
    writer.start([pixels = camera.develop(std::exchange(held, {}), background, pixelsPerUnit), file = std::move(file)] {
        return writeJpeg(pixels, file);
    });
    writing = Writing{.name = std::move(name), .replacesCurrent = replacesCurrent};
}

void ScreenshotCapturer::finishWriting() {
    if (!writing)
        return;
    const bool written = writer.finish();
    // Cleared before the outcome is looked at, so a failed write is not collected twice, and the
    // previous file stays current.
    Writing finished = *std::exchange(writing, std::nullopt);
    if (!written) {
        log::error("The screenshot {} could not be written", finished.name);
        return;
    }
    const std::filesystem::path previous = documents / std::filesystem::path(currentFilename).filename();
    currentFilename = std::move(finished.name);
    std::error_code ignored;
    // Two writes within one millisecond share a name: 1234.2 and 1234.9 both give
    // screenshot1234.jpg. Removing the previous file would then delete the new one.
    if (finished.replacesCurrent && previous != documents / currentFilename)
        std::filesystem::remove(previous, ignored);
}

} // namespace tombrelle
