// The one file that is told where the assets were baked to, so that all others compile alike in any checkout.
#include "support/folders.hpp"

namespace tombrelle::test {

std::filesystem::path resourceFolder() {
    return RESOURCE_FOLDER;
}

} // namespace tombrelle::test
