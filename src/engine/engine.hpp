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
    Fonts fonts;
    Group stage;
    SceneManager scenes;
    TouchRouter touches;
    Camera camera;

private:
    DrawList drawList;
};

} // namespace tombrelle
