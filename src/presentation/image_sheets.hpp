// The game's five image sheets, loaded once.
#pragma once

#include "engine/render/picture_library.hpp"

namespace tombrelle {

struct ImageSheets {
    // Throws a ResourceError.
    explicit ImageSheets(PictureLibrary& pictures);

    // Searches the first three sheets. A name that none holds is logged, and gives a picture that shows nothing.
    Picture frame(std::string_view fileName) const;

    ImageSheet staticImageSheet0;
    ImageSheet staticImageSheet1;
    ImageSheet gameplayImageSheet0;
    ImageSheet starshatterImagesheet;
    ImageSheet characterShatterImagesheet;
};

} // namespace tombrelle
