// Keeps a picture of the last moment of a run, and writes it to the documents folder for sharing.
#pragma once

#include "engine/display/display_object.hpp"
#include "engine/loop/scope.hpp"
#include "platform/device.hpp"

#include <filesystem>
#include <future>
#include <optional>

namespace tombrelle {

class Camera;
class Engine;

class ScreenshotCapturer {
public:
    ScreenshotCapturer(Engine& engine, const Device& device, std::filesystem::path documents);
    ~ScreenshotCapturer() { finishWriting(); }
    ScreenshotCapturer(const ScreenshotCapturer&) = delete;
    ScreenshotCapturer& operator=(const ScreenshotCapturer&) = delete;

    // The function tells which part of the screen to take, and is asked only while the target lives. With the timer
    // there is a capture twice a second.
    void startCapturing(DisplayObject& target, std::function<Bounds()> getCaptureRect, bool noTimer = false);
    void immediateScreenshot(bool cancelTimer = false);

    // The last capture stays held.
    void stopCapturing();

    // Writes the held capture, one pixel to a unit, in place of the current file. The encoding is done on a thread of
    // its own, since it takes longer than a frame may; the new file becomes current once it is written.
    void saveFile();

    // These wait for the file that is being written.
    const std::string& getCurrentFilename();
    void setFilename(std::string name);
    std::filesystem::path currentFile();

private:
    // A file on its way to the disk, and the current one that it is to replace.
    struct Writing {
        std::future<bool> written;
        std::string name;
        std::filesystem::path replaced;
    };

    void writeAtOnce(Color background, double pixelsPerUnit);
    void finishWriting();
    std::string newFilename() const;

    Camera& camera;
    std::filesystem::path documents;
    std::string currentFilename;
    Handle<DisplayObject> target;
    std::function<Bounds()> getCaptureRect;
    Picture held;
    std::optional<Writing> writing;
    Timer timer;
    Scope scope;
};

} // namespace tombrelle
