// Keeps a picture of the last moment of a run, and writes it to the documents folder for sharing.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/loop/scope.hpp"
#include "platform/device.hpp"

#include <filesystem>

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

    // Writes the held capture, one pixel to a unit, in place of the current file.
    void saveFile();

    const std::string& getCurrentFilename() const { return currentFilename; }
    void setFilename(std::string name) { currentFilename = std::move(name); }
    std::filesystem::path currentFile() const;

private:
    bool writeHeldCapture(Color background, double pixelsPerUnit);

    Camera& camera;
    std::filesystem::path documents;
    std::string currentFilename;
    Handle<DisplayObject> target;
    std::function<Bounds()> getCaptureRect;
    Picture held;
    Timer timer;
    Scope scope;
};

} // namespace tombrelle
