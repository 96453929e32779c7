// One line of the achievements list: how far the player has come, the title, and what it takes.
#pragma once

#include "core/profile/achievement_record.hpp"
#include "engine/display/group.hpp"
#include "presentation/shade.hpp"

namespace tombrelle {

class RecolorList;
class Toolkit;

class AchievementRow : public Group {
public:
    static constexpr double rowWidth = 540;
    static constexpr double rowHeight = 120;

    AchievementRow(const Toolkit& toolkit, RecolorList& colors, const AchievementRecord& record, Shade background);
};

} // namespace tombrelle
