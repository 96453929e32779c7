// A skeleton file, as the cross-promotion service may send one: it reads, or is refused with an error; one that reads
// names pictures beside itself only, and animates for a while without a fault.
#include "engine/effects/skeleton.hpp"

#include "engine/effects/skeleton_reader.hpp"
#include "engine/failure.hpp"
#include "engine/files.hpp"
#include "engine/render/bitmap.hpp"
#include "fuzzing.hpp"
#include "support/test_engine.hpp"

using namespace tombrelle;

namespace {

test::TestEngine& rig() {
    static test::TestEngine engine;
    return engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = rig().engine;
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder.write("spine.json", fuzz::textOf(data, size));
    try {
        const SkeletonData skeleton = readSkeletonData(file);
        for (const SkeletonData::Slot& slot : skeleton.slots) {
            fuzz::holds(isPlainFileName(slot.pictureFile), "a picture lies beside the skeleton");
            writePng(Bitmap(2, 2), folder.path() / slot.pictureFile);
        }
        auto& shown = engine.stage.add<Skeleton>(engine, file);
        shown.localBounds();
        shown.animate();
        rig().wait(300);
        engine.draw();
        engine.stage.removeChildren();
        engine.step();
    } catch (const ResourceError& error) {
        fuzz::holdsAClearError(error, folder.path());
    }
    return 0;
}
