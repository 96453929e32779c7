/*
 * Builds characters from definitions, lets engine time pass and then searches the groups for the
 * images and emitters that should be there. A test first edits the shared definition, then calls
 * show(), which places the character below two nested groups and starts its animations. Scale and
 * rotation set on those groups afterwards must still reach the emitters. The last test shows
 * nothing and checks which character a run picks.
 */
#include "core/state/flags.hpp"
#include "gameplay/actors_fixture.hpp"
#include "gameplay/characters/character_choice.hpp"
#include "gameplay/characters/character_group.hpp"

namespace tombrelle::test {
namespace {

class CharacterTest : public ActorsFixture {
protected:
    // Uses a picture that exists, so the layer is really shown. It rests at x 10, and its track of
    // 1000 ms adds to that.
    CharacterImageLayer layerWith(std::vector<ImageKeyframe> keyframes) const {
        return {.image = defaultCharacter.images[0].image,
                .position = {10, 0},
                .imageAnimation = {{1000, std::move(keyframes)}}};
    }

    // Leaves out the shadow by default, so that the images found below a character can be counted
    // as its layers.
    CharacterGroup& show(CharacterOptions options = {.withoutShadow = true}) {
        auto& character = holder.add<CharacterGroup>(toolkit, definition, options);
        character.startCharacterAnimations();
        return character;
    }

    // Takes over just the pictures of the default character, so passive emitters appear only where
    // a test adds them.
    CharacterDefinition definition{.images = defaultCharacter.images};
    Group& board = engine.stage.add<Group>();
    Group& holder = board.add<Group>();
};

TEST_F(CharacterTest, EveryShippedCharacterShowsAllItsLayersAndLeavesNoEmitterBehind) {
    for (const CharacterDefinition& shipped : characters.charactersGetAllData()) {
        SCOPED_TRACE(shipped.name);
        definition = shipped;
        CharacterGroup& character = show();
        EXPECT_EQ(all<Image>(character).size(), shipped.images.size());

        character.jump();
        wait(3000);
        // By now whatever the jump threw must be gone again, leaving the passive emitters alone.
        EXPECT_EQ(all<Emitter>(character).size(), shipped.passiveParticles.size());
        character.stopCharacterAnimations();
        // Gives the stopped emitters time to end before they are counted.
        wait(2000);
        EXPECT_TRUE(all<Emitter>(character).empty());
        character.removeSelf();
    }
}

TEST_F(CharacterTest, LayersFollowTheirTracksUntilStoppedAndAMissingPictureShiftsNoTrack) {
    definition.images = {
        {.image = "missing.png"},
        layerWith({{.percent = 0, .position = Point{0, 0}}, {.percent = 100, .position = Point{100, 0}}})};
    CharacterGroup& character = show();
    // One and a half loops of 1000 ms end at 50 percent, so x is 10 + 50 = 60. Were the track
    // still running after the stop, the next 200 ms would carry it to 80.
    wait(1500);
    character.stopCharacterAnimations();
    wait(200);

    ASSERT_EQ(all<Image>(character).size(), 1U);
    EXPECT_NEAR(all<Image>(character)[0]->x, 60, 0.01);
}

TEST_F(CharacterTest, OneTakenAwayWhileMovingStopsEveryOtherUnlessItSatOnTheWheel) {
    definition.images = {
        layerWith({{.percent = 0, .position = Point{0, 0}}, {.percent = 100, .position = Point{100, 0}}})};
    for (const bool onTheWheel : {false, true}) {
        SCOPED_TRACE(onTheWheel);
        // The reference is valid until removeChildren() at the end of the round. The watched
        // character has the default options in both rounds; what differs is the one that is taken
        // away.
        const Image& watched = *all<Image>(show()).at(0);
        show({.charactersScreen = onTheWheel, .withoutShadow = true}).removeSelf();
        wait(100);
        const double before = watched.x;
        // Less than a loop of 1000 ms, so a running track cannot be back at the same x by chance.
        wait(300);
        EXPECT_EQ(watched.x != before, onTheWheel);
        holder.removeChildren();
    }
}

TEST_F(CharacterTest, ALockedOneHoldsItsFirstPoseWithoutTheInvisibleLayers) {
    // The first layer starts with alpha 0 and is left out. The second must stay at 20; if its
    // track ran, 400 ms would have turned it to 20 + 70 * 0.8 = 76.
    definition.images = {layerWith({{.percent = 0, .alpha = 0}, {.percent = 50, .alpha = 1}}),
                         layerWith({{.percent = 0, .rotation = 20}, {.percent = 50, .rotation = 90}})};
    const CharacterGroup& character = show({.locked = true, .withoutShadow = true});
    wait(400);

    ASSERT_EQ(all<Image>(character).size(), 1U);
    EXPECT_EQ(all<Image>(character)[0]->rotation, 20);
}

TEST_F(CharacterTest, EmittersFollowItsScaleItsAngleAndTheirOwnTracks) {
    const KeyframeAnimation<ParticleKeyframe> track{
        1000,
        {{.percent = 0, .startColor = Hsb{0, 0, 0}, .properties = {{"speed", 7}}},
         {.percent = 100, .startColor = Hsb{0, 0, 100}, .properties = {{"speed", 9}}}}};
    definition.passiveParticles = {
        {.emitterPath = "boostparticle.json", .particlesRotateWithCharacter = true, .particleAnimation = track}};
    const EmitterSettings& settings = all<Emitter>(show()).at(0)->settings;
    // Set after the character is shown, so the emitter has to follow while it runs. The two scales
    // multiply to a quarter.
    board.setScale(0.5);
    holder.setScale(0.5);
    holder.rotation = 40;
    wait(500);

    EXPECT_DOUBLE_EQ(settings.startSize, engine.particles.load("boostparticle.json").startSize / 4);
    EXPECT_EQ(settings.angleStart, 40);
    // Halfway, the speed is still that of the keyframe passed, not a blend of 8, whereas the
    // brightness has blended to 50 percent and gives a red of 0.5.
    EXPECT_EQ(settings.speed, 7);
    EXPECT_NEAR(settings.startColorRed, 0.5, 0.01);
}

TEST_F(CharacterTest, TheBoosterTrailIsBuiltOnceAndMayBeStoppedBeforeThat) {
    CharacterGroup& character = show();
    character.stopBoosterParticles();
    EXPECT_TRUE(all<Emitter>(character).empty());

    // The second round must find one emitter again: the ended one stays in the character and is
    // started anew.
    for (int booster = 0; booster < 2; ++booster) {
        character.emittBoosterParticles();
        wait(200);
        ASSERT_EQ(all<Emitter>(character).size(), 1U);
        EXPECT_GT(all<Emitter>(character)[0]->particleCount(), 0);
        character.stopBoosterParticles();
        wait(1000);
        EXPECT_TRUE(all<Emitter>(character)[0]->hasEnded());
    }
}

TEST_F(CharacterTest, TheDeathBurstStaysVisibleHoweverFarTheCameraIs) {
    // Following the scale alone, the burst would shrink to a hundredth; the factor of 0.3 expected
    // below is a floor.
    board.setScale(0.01);
    show().deathAnimation();

    EXPECT_TRUE(all<Image>(holder).empty());
    EXPECT_DOUBLE_EQ(all<Emitter>(holder).at(0)->settings.startSize,
                     engine.particles.load("deathparticles.json").startSize * 0.3);
}

TEST_F(CharacterTest, ARunPlaysAJustWonCharacterOnceThenARandomOwnedOneOrTheSelectedOne) {
    CharacterSelection selection{.selectedCharacterData = characters.getCharacterDataById(3),
                                 .oneTimeCharacter = characters.getCharacterDataById(4)};
    // Captures the selection by reference, so a one-time character used up in one call is gone in
    // the next.
    const auto idsOfRuns = [&](int runs) {
        std::set<int> ids;
        while (runs-- > 0)
            ids.insert(chooseCharacterForRun(player, selection, engine.random).id);
        return ids;
    };

    player.setValue(keys::randomCharacterChosen, true);
    EXPECT_EQ(idsOfRuns(1), std::set{4});
    EXPECT_EQ(idsOfRuns(20), std::set{defaultCharacterId});
    player.editValue(keys::charactersTable).insert({5, 6});
    // Sixty draws make it very unlikely that one of the three ids is missed. Character 3 is
    // selected but not among them, so it must not turn up until the random choice is off.
    EXPECT_EQ(idsOfRuns(60), (std::set{defaultCharacterId, 5, 6}));
    player.setValue(keys::randomCharacterChosen, false);
    EXPECT_EQ(idsOfRuns(5), std::set{3});
}

} // namespace
} // namespace tombrelle::test
