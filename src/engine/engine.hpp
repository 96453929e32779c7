// One running engine: the event loop with a stage to show, pictures and fonts to fill it, touches and sound.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/display/group.hpp"
#include "engine/display/scene_manager.hpp"
#include "engine/effects/particle_library.hpp"
#include "engine/input/touch_router.hpp"
#include "engine/loop/event_loop.hpp"
#include "engine/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/picture_library.hpp"
#include "engine/screen.hpp"
#include "engine/text/fonts.hpp"

namespace tombrelle {

struct EngineSettings {
    ContentSettings content;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::filesystem::path resourceFolder;
    std::string defaultFont;
    std::uint64_t seed = 1;
};

class Engine : public EventLoop {
public:
    // The renderer and the audio device have to outlive the engine.
    Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings);
    // The same, writing with the fonts of an engine that outlives this one, so that the glyphs of both share their
    // pages: a page is large, and an engine that shows a few dialogs would fill little of one of its own.
    Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings, Fonts& borrowedFonts);

    // Sounds that ended report first; what was removed during the frame is freed last.
    void step() override;

    // The present picture. The list is valid until the next step or draw.
    const DrawList& draw();

    const Screen screen;
    const std::filesystem::path resourceFolder;
    Random random;
    Audio audio;
    PictureLibrary pictures;
    ParticleLibrary particles{pictures, resourceFolder, random.split()};

private:
    Engine(Renderer& renderer, AudioDevice& audioDevice, const EngineSettings& settings, Fonts* borrowedFonts);

    std::unique_ptr<Fonts> ownFonts; // none when they are borrowed

public:
    Fonts& fonts;
    Group stage;
    SceneManager scenes;
    TouchRouter touches;
    Camera camera;

private:
    DrawList drawList;
};

} // namespace tombrelle
