/*
 * Captures a small area of the board, saves it in a temporary folder and checks the names and
 * number of the files. A capture is held as a texture until it is saved, and its file is named
 * after the engine time of the capture. The constructor lets 500 ms pass, which is where the name
 * screenshot500.jpg comes from.
 */
#include "core/events/board_events.hpp"
#include "presentation/screenshot_capturer.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

using testing::ElementsAre;

struct Screenshots : testing::Test, TestEngine {
    Screenshots() : TestEngine(engineSettings(1280, 1920)) {
        documents.write("old.jpg", "");
        capturer.setFilename("old.jpg");
        capturer.startCapturing(
            board,
            [] {
                return Bounds{0, 100, 64, 145};
            },
            true);
        wait(500);
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            names.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    }

    // Declared before the capturer, which takes its path, and therefore also removed after it.
    TemporaryFolder documents;
    ScreenshotCapturer capturer{engine, {.system = OperatingSystem::android}, documents.path()};
    Group& board = engine.stage.add<Group>();
};

TEST_F(Screenshots, TheHeldCaptureReplacesThePreviousFileOnce) {
    capturer.immediateScreenshot();
    capturer.immediateScreenshot();
    EXPECT_EQ(renderer.textureCount(), 1);
    capturer.stopCapturing();
    capturer.saveFile();
    wait(100);
    // Capturing has stopped, so neither this call nor the save after it may produce a file named
    // after 600 ms.
    capturer.immediateScreenshot();
    capturer.saveFile();
    EXPECT_EQ(capturer.getCurrentFilename(), "screenshot500.jpg");
    EXPECT_THAT(files(), ElementsAre("screenshot500.jpg"));
    EXPECT_EQ(readBitmap(capturer.currentFile()).value_or(Bitmap()).width, 64);
}

TEST_F(Screenshots, TheFileIsNamedInWholeMilliseconds) {
    wait(10);
    capturer.immediateScreenshot();
    capturer.saveFile();
    // Time moves in whole frames: 10 ms more reaches the 31st, at about 516.67 ms, and the
    // fraction is cut off.
    EXPECT_EQ(capturer.getCurrentFilename(), "screenshot516.jpg");
}

TEST_F(Screenshots, ThePreviousFileStaysWhenThereIsNoNewOne) {
    // A folder already holding the file's name makes the first save fail; the second fails because
    // the board is gone.
    std::filesystem::create_directory(documents.path() / "screenshot500.jpg");
    capturer.immediateScreenshot();
    capturer.saveFile();
    wait(100);
    board.removeSelf();
    capturer.immediateScreenshot();
    capturer.saveFile();
    EXPECT_EQ(capturer.getCurrentFilename(), "old.jpg");
    EXPECT_THAT(files(), testing::Contains("old.jpg"));
}

TEST_F(Screenshots, ASuspendOnAndroidWritesTheCaptureBesideTheFileThatTheProfileNames) {
    capturer.immediateScreenshot();
    engine.events.dispatch(eventTypeCleanLastCapturedScreen);
    // Unlike an ordinary save, this one leaves the earlier file in place.
    EXPECT_THAT(files(), ElementsAre("old.jpg", "screenshot500.jpg"));
    EXPECT_EQ(renderer.textureCount(), 0);
}

} // namespace
} // namespace tombrelle::test
