/*
 * Draws sprites into a texture through an SDL renderer that shares the window with the caller's GL
 * context. SDL makes its own context current as it works, so the constructor notes the caller's
 * and gives it back, as do drawFrame and the destructor. The caller's context must outlive the
 * object.
 */
#include "bench/sdl_sprites.hpp"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace tombrelle {

SdlSprites::SdlSprites(const Bitmap& pixels, int targetWidth, int targetHeight)
    : window(SDL_GL_GetCurrentWindow()), hostContext(SDL_GL_GetCurrentContext()) {
    // SDL reads these hints when it creates the renderer, so they have to come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a driver turns batching off, unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        throw std::runtime_error(SDL_GetError());
    sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    SDL_UpdateTexture(sheet, nullptr, pixels.pixels.data(), 4 * pixels.width);
    SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);
    // The colours are already multiplied by alpha, so the source counts in full: white at half
    // alpha is stored as 128, and SDL's usual blend would halve it again to 64.
    SDL_SetTextureBlendMode(sheet,
                            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, targetWidth, targetHeight);
    SDL_GL_MakeCurrent(window, hostContext);
}

SdlSprites::~SdlSprites() {
    SDL_DestroyTexture(target);
    SDL_DestroyTexture(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_GL_MakeCurrent(window, hostContext);
}

void SdlSprites::drawFrame(std::span<Sprite> sprites) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (Sprite& sprite : sprites) {
        sprite.place.x += sprite.velocity.x;
        sprite.place.y += sprite.velocity.y;
        SDL_SetTextureColorMod(sheet, sprite.tint[0], sprite.tint[1], sprite.tint[2]);
        SDL_RenderCopyF(renderer, sheet, &sprite.area, &sprite.place);
    }
    // Batched copies wait in SDL's queue, and glFinish waits only for what the flush has handed to
    // GL.
    SDL_RenderFlush(renderer);
    glFinish();
    SDL_GL_MakeCurrent(window, hostContext);
}

} // namespace tombrelle
