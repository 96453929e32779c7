// The groups of characters: how they are won, what they are called and their colour.
#pragma once

#include "core/hsb.hpp"

#include <array>
#include <string_view>

namespace tombrelle {

enum class CategoryId { common = 1, rare, epic, challenges, secret, blank };

struct CharacterCategory {
    std::string_view name; // the end of its language key; a blank shows no label
    Hsb hsb;
};

namespace properties {

inline constexpr std::array<CharacterCategory, 6> categoryColors{{{"common", {150, 65, 95}},
                                                                  {"rare", {205, 70, 100}},
                                                                  {"epic", {285, 60, 100}},
                                                                  {"challenges", {38, 75, 100}},
                                                                  {"secret", {345, 65, 100}},
                                                                  {" ", {180, 10, 95}}}};

inline constexpr std::array drawnCategories{CategoryId::common, CategoryId::rare, CategoryId::epic};
inline constexpr CategoryId charactersChallengeIndex = CategoryId::challenges;
inline constexpr CategoryId dailyRewardCharacterUnlockIndex = CategoryId::secret;

// The first draws are not left to chance, so that everybody soon sees what there is to win.
inline constexpr std::array charactersUnlockOrder{CategoryId::common, CategoryId::rare, CategoryId::common,
                                                  CategoryId::common, CategoryId::epic};

} // namespace properties

constexpr const CharacterCategory& categoryOf(CategoryId id) {
    return properties::categoryColors[static_cast<std::size_t>(id) - 1];
}

} // namespace tombrelle
