/*
 * Sends pickups through their ways out, by being taken, by shrinking away or along with their
 * parent, and checks what is left on the stage. A pickup sits in piece while its effect lies
 * outside it, so both places count. As pickups remove themselves, the tests that outwait them hold
 * a Handle, which turns false then.
 */
#include "gameplay/actors_fixture.hpp"
#include "gameplay/pickups/collectible.hpp"
#include "gameplay/pickups/star_shards.hpp"

namespace tombrelle::test {
namespace {

class CollectibleTest : public ActorsFixture {
protected:
    // Moved off the origin, so that shards left at a default position would be noticed.
    CollectibleTest() { piece.moveTo({100, 200}); }

    Group& piece = engine.stage.add<Group>();
};

TEST_F(CollectibleTest, AStarBuildsItsShardsOnlyWhenTakenStopsPulsingAndLeavesNothingBehind) {
    auto& star = piece.add<Collectible>(toolkit, player, StarKind::starfest);
    wait(100);
    EXPECT_EQ(all<Image>(engine.stage).size(), 2U);
    const double scale = star.xScale;
    EXPECT_GT(scale, 1);

    star.collect();
    wait(100);
    EXPECT_FALSE(star.isCollectable());
    EXPECT_EQ(star.xScale, scale);
    EXPECT_EQ(all<StarShards>(engine.stage).at(0)->position(), piece.position());

    wait(2600);
    // What remains is piece itself.
    EXPECT_EQ(engine.stage.countDescendants(), 1);
}

TEST_F(CollectibleTest, APickupLeavesTwoAndAHalfSecondsAfterItsEffect) {
    struct Case {
        Collectible& pickup;
        double effectTime;
    };
    for (const Case& taken : {Case{piece.add<Collectible>(toolkit, player, StarKind::plain), 200},
                              Case{piece.add<Collectible>(toolkit, player, powerups[PowerupId::booster]), 250}}) {
        const Handle<Collectible> pickup(taken.pickup);
        pickup->collect();
        // Looks 20 ms before the due time and 20 ms after it: for the plain star, due at 2700,
        // that is 2680 and 2720.
        wait(taken.effectTime + 2500 - 20);
        EXPECT_TRUE(pickup) << taken.effectTime;
        wait(40);
        EXPECT_FALSE(pickup) << taken.effectTime;
    }
}

TEST_F(CollectibleTest, AnEffectGoesWithItsPickup) {
    piece.add<Collectible>(toolkit, player, StarKind::plain).collect();
    piece.add<Collectible>(toolkit, player, powerups[PowerupId::booster]).collect();
    wait(100);
    // These are piece and one effect for each pickup.
    EXPECT_EQ(engine.stage.numChildren(), 3);

    piece.removeSelf();
    EXPECT_EQ(engine.stage.numChildren(), 0);
    EXPECT_EQ(engine.transitions.count(), 0);
}

TEST_F(CollectibleTest, APowerupPulsesUntilItShrinksAway) {
    const Handle<Collectible> pickup = piece.add<Collectible>(toolkit, player, powerups[PowerupId::booster]);
    wait(200);
    EXPECT_EQ(pickup->xScale, 0.7);
    wait(300);
    EXPECT_GT(pickup->xScale, 0.9);

    pickup->shrinkAway();
    // From the first moment of shrinking it can no longer be taken, although it is visible for
    // almost 500 ms more.
    EXPECT_FALSE(pickup->isCollectable());
    wait(450);
    EXPECT_LT(pickup->xScale, 0.15);
    wait(50);
    EXPECT_FALSE(pickup);
}

} // namespace
} // namespace tombrelle::test
