/*
 * Puts the engine's parts together and runs a frame: step() lets time pass, and draw() turns the
 * stage into a draw list. The list belongs to the engine and is used again for each picture.
 */
#include "engine/engine.hpp"

#include "engine/render/painter.hpp"

namespace tombrelle {

Engine::Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings)
    : Engine(renderer, audioDevice, settings, nullptr) {}

Engine::Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings, Fonts& borrowedFonts)
    : Engine(renderer, audioDevice, settings, &borrowedFonts) {}

// Members are made in the order of the class, not of this list. The screen comes before the
// pictures and fonts that take its measures, and ownFonts before the reference that may point to
// it.
Engine::Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings, Fonts* borrowedFonts)
    : screen(settings.content, settings.pixelWidth, settings.pixelHeight), resourceFolder(settings.resourceFolder),
      random(settings.seed), audio(audioDevice, resourceFolder), pictures(renderer, resourceFolder, screen.variant),
      ownFonts(borrowedFonts ? nullptr
                             : std::make_unique<Fonts>(renderer, resourceFolder / "fonts", settings.defaultFont,
                                                       screen.pixelsPerUnit)),
      fonts(borrowedFonts ? *borrowedFonts : *ownFonts), scenes(stage), touches(stage, events),
      camera(renderer, stage, screen.pixelsPerUnit) {
    // Room for the busiest picture, so that drawing never has to allocate.
    drawList.vertices.reserve(16384);
    drawList.batches.reserve(256);
    drawList.confinements.reserve(64);
    // And for what a busy frame removes.
    stage.reserveRemoved(256);
}

void Engine::step() {
    audio.step();
    EventLoop::step();
    audio.commit();
    // Last, so that objects removed during the events of this frame live until those have run.
    stage.freeRemoved();
}

const DrawList& Engine::draw() {
    Painter painter(drawList, screen.bounds(), screen.pixelsPerUnit);
    // Starts from the identity transform and full opacity.
    stage.draw(painter, Transform(1), 1);
    return drawList;
}

} // namespace tombrelle
