// A particle definition: one that reads gives an emitter that runs for a while, and ends, without a fault.
#include "engine/effects/emitter.hpp"
#include "engine/failure.hpp"
#include "fuzzing.hpp"
#include "support/test_engine.hpp"

using namespace tombrelle;

namespace {

// Its pictures come from the game; only the definition is fuzzed. One engine serves the whole run.
test::TestEngine& rig() {
    static test::TestEngine engine;
    return engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = rig().engine;
    const test::TemporaryFolder folder;
    folder.write("graphics/particleDefinitions/fuzzed.json", fuzz::textOf(data, size));
    try {
        ParticleLibrary definitions(engine.pictures, folder.path(), engine.random.split());
        const EmitterSettings& settings = definitions.load("fuzzed.json");
        auto& emitter = engine.stage.add<Emitter>(engine, "deathparticles.json");
        emitter.settings = settings;
        emitter.start();
        rig().wait(250);
        engine.draw();
        emitter.stop();
        engine.stage.removeChildren();
        engine.step();
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
