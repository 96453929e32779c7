// The scrolling list of all achievements, which slides up over the statistics.
#pragma once

#include "core/profile/achievement_record.hpp"
#include "presentation/recolor_list.hpp"
#include "presentation/screens/popup_screen.hpp"

#include <span>

namespace tombrelle {

class AchievementsScreen : public PopupScreen {
public:
    AchievementsScreen(Toolkit& toolkit, std::span<const AchievementRecord> achievementsTable);

private:
    void moveIn(Callback onEnded) override;
    void moveOut(Callback onEnded) override;

    Group& addTitleBar();
    void slideTo(double top, Ease ease, Callback onEnded);

    RecolorList colors{toolkit};
};

} // namespace tombrelle
