// SDL's own 2D renderer on its GL ES 2.0 backend, as a rival of ours: a general-purpose renderer, one copy per sprite
// with a colour mod. The game never uses it. It keeps a GL context of its own on the window whose context is current,
// and makes that context current again after each frame.
#pragma once

#include "engine/render/bitmap.hpp"

#include <SDL.h>

#include <array>
#include <span>

namespace tombrelle {

class SdlSprites {
public:
    struct Sprite {
        SDL_FRect place; // in pixels of the target
        SDL_Rect area;   // of the sheet
        std::array<std::uint8_t, 3> tint;
        SDL_FPoint velocity; // pixels a frame
    };

    // The sheet has premultiplied pixels, and is read without mipmaps.
    SdlSprites(const Bitmap& sheet, int targetWidth, int targetHeight);
    ~SdlSprites();
    SdlSprites(const SdlSprites&) = delete;
    SdlSprites& operator=(const SdlSprites&) = delete;

    // Moves each sprite on by its velocity and draws them all, to the last pixel.
    void drawFrame(std::span<Sprite> sprites);

private:
    SDL_Window* window;
    SDL_GLContext hostContext;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sheet = nullptr;
    SDL_Texture* target = nullptr;
};

} // namespace tombrelle
