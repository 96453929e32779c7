// What a frame pays for loading a sound and starting it at once, over all the game's sounds. The aim: a few ms.

#include "bench/frame_meter.hpp"
#include "host/host_folders.hpp"
#include "host/sound/openal_device.hpp"

#include <cstdlib>

namespace tombrelle {

namespace {

void firstPlayOfASound(benchmark::State& state, const char* folder) {
    // OpenAL's mute sound card mixes in real time like any other.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const auto device = OpenAlDevice::openSoundCard();
    if (!device)
        return state.SkipWithError("OpenAL has no device");

    FrameMeter meter;
    for ([[maybe_unused]] const auto iteration : state)
        for (const auto& file : std::filesystem::recursive_directory_iterator(findResourceFolder() / folder)) {
            if (!file.is_regular_file())
                continue;
            meter.measure([&] {
                device->start(1, device->loadSound(file), {});
                device->commit();
            });
            device->stop(1);
        }
    meter.report(state);
}
BENCHMARK_CAPTURE(firstPlayOfASound, ogg, "pl/varnel/vq/sounds/android")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(firstPlayOfASound, mp3, "pl/varnel/vq/sounds/ios")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace tombrelle
