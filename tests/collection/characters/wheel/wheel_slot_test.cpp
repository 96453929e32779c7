#include "collection/characters/wheel/wheel_slot.hpp"
#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_toolkit.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tombrelle::test {
namespace {

struct WheelSlots : testing::Test, TestToolkit {
    // Shown with a lock and a faded picture of the avatar.
    std::vector<const CharacterDefinition*> lockedCharacters() const {
        std::vector<const CharacterDefinition*> locked;
        for (const CharacterDefinition& character : characters.charactersGetAllData())
            if (!character.like && !character.isChallengeReward() && character.categoryIdx != CategoryId::secret &&
                !player.ownsCharacter(character.id))
                locked.push_back(&character);
        return locked;
    }

    const CharacterDefinition& lockedCharacter() const {
        const auto locked = lockedCharacters();
        if (locked.empty())
            throw std::logic_error("every character is owned");
        return *locked.front();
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
        slot.moveTo({300, top + depth - lock->boundsInParent().yMin});
        slot.clearEdges(toolkit.screen.bounds());
        EXPECT_NEAR(lock->alpha, alpha, 1e-9);
        EXPECT_EQ(lock->isVisible, alpha > 0);
    }
}

// The like character's caption reaches far up from its anchor, and its button must not sit under the back arrow.
TEST_F(WheelSlots, ACaptionIsHiddenOnceItsHighestPointNearsTheTopEdge) {
    const auto like = std::ranges::find_if(characters.charactersGetAllData(), [](const CharacterDefinition& character) {
        return character.like.has_value();
    });
    ASSERT_NE(like, characters.charactersGetAllData().end());
    auto& slot = engine.stage.add<WheelSlot>(toolkit, *like, SlotOptions{.angle = -120, .locked = true});
    const Group* caption = nullptr;
    for (const auto& child : slot.children())
        if (const auto* group = dynamic_cast<const Group*>(child.get()); group && !group->children().empty())
            caption = group;
    ASSERT_TRUE(caption);
    const Bounds reach = caption->boundsInParent();
    ASSERT_GT(caption->y - reach.yMin, 60);

    const double top = toolkit.screen.y;
    slot.moveTo({300, top + 50 - reach.yMin});
    slot.clearEdges(toolkit.screen.bounds());
    EXPECT_FALSE(caption->isVisible);
    slot.moveTo({300, top + 200 - reach.yMin});
    slot.clearEdges(toolkit.screen.bounds());
    EXPECT_TRUE(caption->isVisible);
    EXPECT_DOUBLE_EQ(caption->alpha, 1);
}

// Below the pointer a narrow screen has no room for the like character's caption, which the edge would cut off.
TEST_F(WheelSlots, ACaptionFadesOutBeforeTheRightEdgeWouldCutIt) {
    const auto like = std::ranges::find_if(characters.charactersGetAllData(), [](const CharacterDefinition& character) {
        return character.like.has_value();
    });
    ASSERT_NE(like, characters.charactersGetAllData().end());
    auto& slot = engine.stage.add<WheelSlot>(toolkit, *like, SlotOptions{.angle = 0, .locked = true});
    const Group* caption = nullptr;
    for (const auto& child : slot.children())
        if (const auto* group = dynamic_cast<const Group*>(child.get()); group && !group->children().empty())
            caption = group;
    ASSERT_TRUE(caption);
    const Bounds reach = caption->boundsInParent();
    const Bounds screen = toolkit.screen.bounds();

    // Whole with room to spare, then with all but its first units beyond the edge.
    for (const auto& [right, alpha] :
         std::vector<std::pair<double, double>>{{screen.xMax - 60, 1}, {screen.xMax + reach.width() - 30, 0}}) {
        SCOPED_TRACE(alpha);
        slot.moveTo({right - reach.xMax, screen.center().y});
        slot.clearEdges(screen);
        EXPECT_NEAR(caption->alpha, alpha, 1e-9);
        EXPECT_EQ(caption->isVisible, alpha > 0);
    }
}

// A wheel turns slots into sight in frames that do nothing else, and keeps the texture for the slot's next character.
TEST_F(WheelSlots, ALockedAvatarsPictureHasItsTextureBeforeItTurnsIntoSight) {
    const auto locked = lockedCharacters();
    ASSERT_GE(locked.size(), 2U);
    std::shared_ptr<Texture> target;
    const SlotOptions options{.locked = true, .pictureTarget = &target};
    auto& slot = engine.stage.add<WheelSlot>(toolkit, *locked[0], options);
    ASSERT_TRUE(target);
    const Texture* const made = target.get();

    const auto drawsFromTarget = [&] {
        const DrawList& list = engine.draw();
        return std::ranges::any_of(list.batches, [&](const Batch& batch) { return batch.texture == target.get(); });
    };
    slot.moveTo(toolkit.screen.center);
    EXPECT_TRUE(drawsFromTarget());

    slot.removeSelf();
    engine.stage.add<WheelSlot>(toolkit, *locked[1], options).moveTo(toolkit.screen.center);
    EXPECT_EQ(target.get(), made);
    EXPECT_TRUE(drawsFromTarget());
}

} // namespace
} // namespace tombrelle::test
