// Shows the last moment of a good run, and shares it with the score at a tap.
#pragma once

#include "presentation/buttons/disc_button.hpp"

#include <filesystem>

namespace tombrelle {

struct MenuNeeds;

class ShareButton : public DiscButton {
public:
    ShareButton(const MenuNeeds& needs, Picture screenshot);

    void animIconLoopStart();
    void animIconLoopStop();

private:
    void share();
    std::optional<std::filesystem::path> saveShareImage() const;
    void openShareDialog();
    void countShare();

    const MenuNeeds& needs;
    Picture screenshot;
    Scope& beat = makeScope();
};

} // namespace tombrelle
