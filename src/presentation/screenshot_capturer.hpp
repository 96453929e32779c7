// Keeps a picture of the last moment of a run, and writes it to the documents folder for sharing. Encoding and writing
// the file take a few milliseconds, so they happen on a thread of their own, and asking for the file waits for them.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/files.hpp"
#include "engine/loop/scope.hpp"
#include "platform/device.hpp"

#include <filesystem>
#include <optional>

namespace tombrelle {

class Camera;
class Engine;

class ScreenshotCapturer {
public:
    ScreenshotCapturer(Engine& engine, const Device& device, std::filesystem::path documents);

    // The function tells which part of the screen to take, and is asked only while the target lives. With the timer
    // there is a capture twice a second.
    void startCapturing(DisplayObject& target, std::function<Bounds()> getCaptureRect, bool noTimer = false);
    void immediateScreenshot(bool cancelTimer = false);

    // The last capture stays held.
    void stopCapturing();

    // Starts writing the held capture, one pixel to a unit, in place of the current file.
    void saveFile();

    // These wait for a file that is still being written.
    const std::string& getCurrentFilename();
    void setFilename(std::string name);
    std::filesystem::path currentFile();

private:
    // The file under way, which becomes the current one once it is written.
    struct Writing {
        std::string name;
        bool replacesCurrent = false;
    };

    void writeHeldCapture(Color background, double pixelsPerUnit, bool replacesCurrent);
    void finishWriting();

    Camera& camera;
    std::filesystem::path documents;
    std::string currentFilename;
    Handle<DisplayObject> target;
    std::function<Bounds()> getCaptureRect;
    Picture held;
    std::optional<Writing> writing;
    BackgroundWrite writer;
    Timer timer;
    Scope scope;
};

} // namespace tombrelle
