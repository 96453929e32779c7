#include "collection/characters/wheel/wheel_slot.hpp"
#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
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

    const CharacterDefinition& likeCharacter() const {
        const auto& all = characters.charactersGetAllData();
        const auto like =
            std::ranges::find_if(all, [](const CharacterDefinition& character) { return character.like.has_value(); });
        if (like == all.end())
            throw std::logic_error("no character is won by a like");
        return *like;
    }

    // The group of the name and the other texts beside the platform.
    static const Group* captionOf(const WheelSlot& slot) {
        for (const auto& child : slot.children())
            if (const auto* group = dynamic_cast<const Group*>(child.get());
                group && !group->children().empty() && dynamic_cast<const Text*>(group->children().front().get()))
                return group;
        return nullptr;
    }
};

// Where a wide screen shows the top of the wheel, the back arrow stands over the slots that have turned past it.
TEST_F(WheelSlots, ALockFadesOutNearTheBackArrowAndTheTopEdge) {
    auto& slot = engine.stage.add<WheelSlot>(toolkit, lockedCharacter(), SlotOptions{.angle = -90, .locked = true});
    const Image* lock = nullptr;
    for (const auto& child : slot.children())
        if (const auto* image = dynamic_cast<const Image*>(child.get());
            image && image->picture().name == "icon-lock.png")
            lock = image;
    ASSERT_TRUE(lock);

    const Bounds screen = toolkit.screen.bounds();
    const Bounds arrow = Bounds::around({screen.xMin + 40, screen.yMin + 60}, {40, 40});
    struct Case {
        Point topLeft; // of the lock
        double alpha;
    };
    for (const Case& place : std::vector<Case>{{{arrow.xMin, arrow.yMax + 200}, 0.5},
                                               {{arrow.xMin, arrow.yMax + 50}, 0.25},
                                               {{arrow.xMin, arrow.yMax + 10}, 0},
                                               {{arrow.xMax + 200, screen.yMin + 30}, 0.5},
                                               {{arrow.xMax + 200, screen.yMin + 8}, 0.25}}) {
        SCOPED_TRACE(testing::Message() << place.topLeft.x << ", " << place.topLeft.y);
        const Bounds drawn = lock->drawnBoundsInParent();
        slot.moveTo(place.topLeft - Point{drawn.xMin, drawn.yMin});
        slot.clearEdges(screen, arrow);
        EXPECT_NEAR(lock->alpha, place.alpha, 1e-9);
        EXPECT_EQ(lock->isVisible, place.alpha > 0);
    }
}

// What the like character's caption draws is judged: its button reaches for touches far up over the texts, invisibly.
TEST_F(WheelSlots, ALikeCaptionIsJudgedByWhatItDraws) {
    auto& slot = engine.stage.add<WheelSlot>(toolkit, likeCharacter(), SlotOptions{.angle = 0, .locked = true});
    const Group* caption = captionOf(slot);
    ASSERT_TRUE(caption);
    const Bounds drawn = caption->drawnBoundsInParent();
    ASSERT_LT(caption->boundsInParent().yMin, drawn.yMin - 40) << "the button's reach goes far above the texts";

    const Bounds screen = toolkit.screen.bounds();
    const Bounds arrow = Bounds::around({screen.xMin + 40, screen.yMin + 60}, {40, 40});
    // Beside the arrow and high up, under it, and a little below it.
    for (const auto& [topLeft, alpha] : std::vector<std::pair<Point, double>>{{{arrow.xMax + 100, screen.yMin + 40}, 1},
                                                                              {{arrow.xMin, arrow.yMin}, 0},
                                                                              {{arrow.xMin, arrow.yMax + 50}, 0.5}}) {
        SCOPED_TRACE(testing::Message() << topLeft.x << ", " << topLeft.y);
        slot.moveTo(topLeft - Point{drawn.xMin, drawn.yMin});
        slot.clearEdges(screen, arrow);
        EXPECT_NEAR(caption->alpha, alpha, 1e-9);
        EXPECT_EQ(caption->isVisible, alpha > 0);
    }
}

// Its texts and its button are centred together on the caption's place, however far the button reaches for touches.
TEST_F(WheelSlots, ALikeCaptionIsCentredOnWhatItDraws) {
    auto& slot = engine.stage.add<WheelSlot>(toolkit, likeCharacter(), SlotOptions{.angle = 0, .locked = true});
    const Group* caption = captionOf(slot);
    ASSERT_TRUE(caption);
    const Point middle = caption->drawnBoundsInParent().center();
    EXPECT_NEAR(middle.x, caption->x, 1e-6);
    EXPECT_NEAR(middle.y, caption->y, 1e-6);
    // The button's left end lines up with the name's.
    EXPECT_NEAR(caption->children().back()->drawnBoundsInParent().xMin,
                caption->children().front()->drawnBoundsInParent().xMin, 3);
}

// Below the pointer a narrow screen has no room for the like character's caption, which the edge would cut off.
TEST_F(WheelSlots, ACaptionFadesOutBeforeTheRightEdgeWouldCutIt) {
    auto& slot = engine.stage.add<WheelSlot>(toolkit, likeCharacter(), SlotOptions{.angle = 0, .locked = true});
    const Group* caption = captionOf(slot);
    ASSERT_TRUE(caption);
    const Bounds reach = caption->drawnBoundsInParent();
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
