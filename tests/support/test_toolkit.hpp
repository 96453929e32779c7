// A test engine with all that views are built from: the real definitions, a fresh profile and a toolkit.
#pragma once

#include "core/profile/player.hpp"
#include "presentation/toolkit.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

namespace tombrelle::test {

struct TestToolkit : TestEngine {
    struct Clock : WallClock {
        UnixSeconds now() const override { return seconds; }

        UnixSeconds seconds = 1800000000;
    };

    explicit TestToolkit(const EngineSettings& settings = engineSettings(), Device device = {});

    // Clears the stage while the toolkit and the player still stand.
    ~TestToolkit();

    // These look only at what is visible. `find` answers the topmost object of that name, or null.
    DisplayObject* find(std::string_view name) const;
    const Text* findText(std::string_view text) const;
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }

    // Taps the middle of that object, which has to be there.
    void press(std::string_view name);

    Dispatcher& events = engine.events;
    Device device;
    Clock clock;
    TemporaryFolder documents;
    const Language language;
    const Characters characters;
    const Powerups powerups;
    Options options;
    Player player;
    Theme theme{200};
    BannerRoom bannerRoom;
    InputLock inputLock{engine};
    Toolkit toolkit{engine, language, theme, bannerRoom, inputLock};
};

} // namespace tombrelle::test
