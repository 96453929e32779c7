// A window with a current OpenGL ES 2.0 context, or the same with no display at all. Keep one at a time.
#pragma once

#include "engine/geometry.hpp"
#include "engine/render/bitmap.hpp"

#include <memory>
#include <string>

struct SDL_Window;

namespace tombrelle {

class GlSurface {
public:
    // Both throw, with one line for the user, when there is no display or no GL.
    static GlSurface offscreen();
    static GlSurface window(const std::string& title, Size shape);

    // What can be drawn onto, in pixels.
    Size pixelSize() const;

    // The same in the units of mouse positions, which are larger than pixels on a HiDPI monitor.
    Size windowSize() const;

    // The pixels that the window would have if it filled its monitor.
    Size monitorPixelSize() const;

    void setIcon(const Bitmap& icon);
    void present();

private:
    enum class Display { none, required };

    // Keeps SDL's video running.
    struct Video {
        explicit Video(Display display);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    GlSurface(Display display, const std::string& title, Size shape);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace tombrelle
