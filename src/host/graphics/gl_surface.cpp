/*
 * Opens an SDL window with an OpenGL ES 2.0 context, either visible or on SDL's offscreen driver,
 * and answers for its sizes. Construction runs from SDL itself to the window to the context, and
 * each step throws with SDL's own message when it fails. The members are destroyed in the reverse
 * order, so that the context goes before its window and SDL goes last.
 */
#include "host/graphics/gl_surface.hpp"

#include "host/graphics/viewport.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <stdexcept>
#include <string_view>

namespace tombrelle {

namespace {

// Leaves room for the title bar.
constexpr double shareOfMonitor = 0.9;

// Call it right after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* openWindow(const std::string& title, Size shape, bool shown) {
    // SDL reads these attributes while it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Viewport size{0, 0, static_cast<int>(shape.width), static_cast<int>(shape.height)};
    // On a monitor with 1920 by 1040 usable units the limit is 1728 by 936. If SDL cannot tell,
    // the shape is taken as the size.
    if (SDL_Rect room; shown && SDL_GetDisplayUsableBounds(0, &room) == 0)
        size = Viewport::fitting(shape, {room.w * shareOfMonitor, room.h * shareOfMonitor});
    const Uint32 manner = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* const window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                size.width, size.height, SDL_WINDOW_OPENGL | manner);
    if (!window)
        fail("cannot open a window with OpenGL ES 2.0");
    return window;
}

// Mesa keeps some memory for good. Once unloaded, it would have the leak checker report that memory as lost.
[[maybe_unused]] void keepLibrariesLoaded() {
    // RTLD_NOLOAD loads nothing new: it finds the library that is already there, and RTLD_NODELETE
    // pins it.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next)
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// At least 1 each way, so that callers can divide by a size.
Size measure(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

} // namespace

GlSurface::Video::Video(Display display) {
    if (display == Display::none) {
        // The override priority wins even over a driver named in the environment, which the plain
        // hints below give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Through GLX, a display without GL ends the program inside Xlib with a page of protocol errors. EGL
        // answers with an error code instead, which we can put in one line.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

GlSurface::Video::~Video() {
    // Shuts down all of SDL whoever else uses it, so a second surface would take the first one's
    // window with it.
    SDL_Quit();
}

GlSurface GlSurface::offscreen() {
    // The braces build the result in place, which matters because Video can be neither copied nor
    // moved.
    return {Display::none, "", {1, 1}};
}

GlSurface GlSurface::window(const std::string& title, Size shape) {
    return {Display::required, title, shape};
}

GlSurface::GlSurface(Display display, const std::string& title, Size shape)
    : video(display), handle(openWindow(title, shape, display == Display::required), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(handle.get()), SDL_GL_DeleteContext) {
    if (!context)
        fail("OpenGL ES 2.0 is not available");
#ifdef __SANITIZE_ADDRESS__
    keepLibrariesLoaded();
#endif
    // Makes present() wait for the monitor's refresh. It applies to the current context, which
    // SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Size GlSurface::pixelSize() const {
    return measure(SDL_GL_GetDrawableSize, handle.get());
}

Size GlSurface::windowSize() const {
    return measure(SDL_GetWindowSize, handle.get());
}

Size GlSurface::monitorPixelSize() const {
    SDL_Rect monitor;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle.get()), &monitor) != 0)
        return pixelSize();
    // Pixels per window unit: 1200 pixels over 600 units give 2, and a monitor of 1920 by 1080
    // units then has 3840 by 2160 pixels.
    const double density = pixelSize().height / windowSize().height;
    return {monitor.w * density, monitor.h * density};
}

void GlSurface::setIcon(const Bitmap& icon) {
    Bitmap straight = icon;
    // SDL wants colours that are not premultiplied. i | 3 is the alpha byte of the same pixel, so
    // a red of 64 under an alpha of 128 becomes 127. Alpha bytes and fully transparent pixels stay
    // as they are.
    for (std::size_t i = 0; i < straight.pixels.size(); ++i)
        if (const int alpha = icon.pixels[i | 3]; i % 4 != 3 && alpha > 0)
            straight.pixels[i] = std::min(255, icon.pixels[i] * 255 / alpha);
    // The surface borrows the pixels of the bitmap, which therefore has to outlive it.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), icon.width, icon.height, 32,
                                                                    4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle.get(), surface);
    SDL_FreeSurface(surface);
}

void GlSurface::present() {
    SDL_GL_SwapWindow(handle.get());
}

} // namespace tombrelle
