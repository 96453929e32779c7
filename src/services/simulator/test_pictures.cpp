/*
 * Fills an empty group with a picture, at once from the resources or later from a download, so
 * callers get the group before its content is certain.
 */
#include "services/simulator/test_pictures.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"

namespace tombrelle {

Group& TestPictures::addTo(Actor& ad, TestPicture picture, Size size) const {
    auto& frame = ad.add<Group>();
    const auto show = [&frame, &library = engine.pictures, size](const std::filesystem::path& file) {
        if (const std::optional<Picture> loaded = library.loadOnce(file))
            frame.add<Image>(*loaded, size);
    };
    if (baseAddress.empty()) {
        show(std::filesystem::path("graphics/testAds") / picture.name);
        return frame;
    }
    const std::filesystem::path file = folders.documents / picture.savedAs;
    // The guard ties the answer to the ad's scope, because show holds a reference to a group
    // inside that ad.
    http.download(baseAddress + picture.name, file, ad.scope.guard([show, file](bool arrived) {
        if (arrived)
            show(file);
    }));
    return frame;
}

} // namespace tombrelle
