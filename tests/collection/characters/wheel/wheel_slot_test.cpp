#include "collection/characters/wheel/wheel_slot.hpp"
#include "engine/display/image.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

namespace tombrelle::test {
namespace {

struct WheelSlots : testing::Test, TestToolkit {
    const CharacterDefinition& lockedCharacter() const {
        for (const CharacterDefinition& character : characters.charactersGetAllData())
            if (!character.like && !character.isChallengeReward() && !player.ownsCharacter(character.id))
                return character;
        throw std::logic_error("every character is owned");
    }
};

// Where a wide screen shows the top of the wheel, the back arrow stands over the slots that have turned past it.
TEST_F(WheelSlots, ALockFadesOutAsItsSlotTurnsUpToTheTopEdge) {
    auto& slot = engine.stage.add<WheelSlot>(toolkit, lockedCharacter(), SlotOptions{.angle = -90, .locked = true});
    const Image* lock = nullptr;
    for (const auto& child : slot.children())
        if (const auto* image = dynamic_cast<const Image*>(child.get());
            image && image->picture().name == "icon-lock.png")
            lock = image;
    ASSERT_TRUE(lock);

    const double top = toolkit.screen.y;
    for (const auto& [depth, alpha] : std::vector<std::pair<double, double>>{{400, 0.5}, {130, 0.25}, {60, 0}}) {
        SCOPED_TRACE(depth);
        slot.moveTo({300, top + depth - lock->y});
        slot.clearTopEdge(top);
        EXPECT_NEAR(lock->alpha, alpha, 1e-9);
        EXPECT_EQ(lock->isVisible, alpha > 0);
    }
}

} // namespace
} // namespace tombrelle::test
