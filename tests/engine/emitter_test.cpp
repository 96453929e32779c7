/*
 * Runs emitters on a test engine's stage and checks what they let out, where it is drawn and when
 * it ends. A test adds an emitter below the shared group, lets time pass through the rig, then
 * reads the particle count or the drawn quads. Positions come from the vertices of the finished
 * drawing, so the group's scale and movement are already in them. The last test loads particle
 * definitions from files instead.
 */
#include "engine/effects/emitter.hpp"
#include "support/folders.hpp"
#include "support/test_engine.hpp"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace tombrelle::test {
namespace {

class EmitterTest : public testing::Test {
protected:
    // The definition file only lends its texture: it is copied into the given settings before they
    // replace the loaded ones. Starting comes last, so the emitter starts with the test's values.
    Emitter& addEmitter(EmitterSettings settings) {
        auto& emitter = holder.add<Emitter>(engine, "deathparticles.json");
        settings.texture = emitter.settings.texture;
        emitter.settings = settings;
        emitter.start();
        return emitter;
    }

    std::vector<Bounds> drawnParticles() {
        std::vector<Bounds> quads;
        const std::vector<Vertex>& vertices = engine.draw().vertices;
        for (std::size_t index = 0; index < vertices.size(); ++index) {
            // Four vertices make one particle, which holds only while nothing else is drawn. Index
            // 0 opens the first quad, so back() never meets an empty list.
            if (index % 4 == 0)
                quads.push_back(Bounds::nothing());
            quads.back() = quads.back().united(Point{vertices[index].x, vertices[index].y});
        }
        return quads;
    }

    TestEngine rig;
    Engine& engine = rig.engine;
    Group& holder = engine.stage.add<Group>();
};

TEST_F(EmitterTest, EmitsItsBurstAndItsRateForItsDurationThenEndsAndRemovesItself) {
    // 101 a second for 210 ms makes 21.21, so 21 whole particles join the burst of 5. The last
    // leaves shortly before 210 ms and lives 1000 ms: at 1100 ms the emitter still runs, at 1250
    // ms it is gone. The handle notices that, where a reference would dangle.
    const Handle<Emitter> emitter = addEmitter({.burst = 5, .rate = 101, .duration = 210, .lifespan = 1000});
    emitter->removesItselfWhenEnded = true;

    rig.wait(600);
    EXPECT_EQ(emitter->particleCount(), 5 + 21);
    rig.wait(500);
    EXPECT_FALSE(emitter->hasEnded());
    rig.wait(150);
    EXPECT_FALSE(emitter);
}

TEST_F(EmitterTest, LetsItsParticlesLiveOutTheirTimeWhenStoppedAndThenCostsNothing) {
    const int listeners = engine.events.listenerCount();
    Emitter& emitter = addEmitter({.rate = 60, .lifespan = 500});
    rig.wait(2000);

    emitter.stop();
    rig.wait(250);
    // 60 a second living 500 ms keep about 30 in the air; 250 ms after the stop the older half has
    // died.
    EXPECT_NEAR(emitter.particleCount(), 15, 1);
    rig.wait(300);
    EXPECT_TRUE(emitter.hasEnded());
    EXPECT_EQ(engine.events.listenerCount(), listeners);
}

TEST_F(EmitterTest, DistancesFollowTheParentsScaleButSizesAndDirectionsDoNot) {
    holder.moveTo({300, 300});
    holder.setScale(0.5);
    holder.rotation = 77;
    // 200 a second at scale 0.5 is 100 in the one second, from y 300 to 400. Had the 77 degrees
    // counted, x would have left 300.
    addEmitter({.burst = 1, .lifespan = 5000, .speed = 200, .startSize = 20, .finishSize = 20}).setAngle(90);
    engine.step();
    rig.wait(1000);

    const Bounds particle = drawnParticles().at(0);
    EXPECT_NEAR(particle.center().x, 300, 0.1);
    EXPECT_NEAR(particle.center().y, 400, 0.1);
    EXPECT_NEAR(particle.height(), 20, 0.1);
    EXPECT_EQ(holder.width(), 0);
}

TEST_F(EmitterTest, TrailParticlesStayBehindInTheirSpace) {
    auto& world = engine.stage.add<Group>();
    world.insert(holder);
    holder.moveTo({100, 100});
    addEmitter({.burst = 1});
    addEmitter({.trail = true, .burst = 1});
    addEmitter({.trail = true, .burst = 1}).trailSpace = world;
    engine.step();

    holder.x += 200;
    world.x += 50;
    const std::vector<Bounds> particles = drawnParticles();
    // The plain particle moves with both groups, 100 + 200 + 50; the trail without a space moves
    // with neither; the one bound to world moves with world alone, 100 + 50.
    EXPECT_NEAR(particles.at(0).center().x, 350, 0.1);
    EXPECT_NEAR(particles.at(1).center().x, 100, 0.1);
    EXPECT_NEAR(particles.at(2).center().x, 150, 0.1);
}

TEST_F(EmitterTest, RadialParticlesWithEqualRadiiGlideThereFromTheCentre) {
    holder.moveTo({320, 480});
    addEmitter({.radial = true, .burst = 8, .directionVariance = 180}).setRadius(200);
    engine.step();

    for (const double radius : {0, 200}) {
        const std::vector<Bounds> particles = drawnParticles();
        ASSERT_EQ(particles.size(), 8U);
        for (const Bounds& particle : particles)
            EXPECT_NEAR(glm::distance(particle.center(), holder.position()), radius, 1);
        rig.wait(900);
    }
}

TEST_F(EmitterTest, ReadsEveryShippedDefinitionAndRejectsAMisspeltField) {
    for (const auto& file : std::filesystem::directory_iterator(resourceFolder() / "graphics/particleDefinitions"))
        EXPECT_NO_THROW(engine.particles.load(file.path().filename().string())) << file;

    const TemporaryFolder folder;
    folder.write("graphics/particleDefinitions/a.json", R"({"texture": "burst-star.png", "speedVariance": 7})");
    folder.write("graphics/particleDefinitions/b.json", R"({"texture": "burst-star.png", "sped": 7})");
    ParticleLibrary library(engine.pictures, folder.path(), Random(1));
    EXPECT_EQ(library.load("a.json").speedVariance, 7);
    EXPECT_THROW(library.load("b.json"), ResourceError);

    // A fault quotes what the file holds on one line, even a name with a line break in it.
    for (const auto& [field, fault] :
         std::vector<std::pair<std::string, std::string>>{{R"("sped\nVariance": 7)", "unknown field sped\\nVariance"},
                                                          {R"("speed": "7")", "speed: is not a number"},
                                                          {R"("spe\ted": [7])", "spe\\ted: is not a number"}}) {
        folder.write("graphics/particleDefinitions/c.json", R"({"texture": "burst-star.png", )" + field + "}");
        ParticleLibrary fresh(engine.pictures, folder.path(), Random(1));
        // The raw strings give JSON a backslash and a letter, which parsing turns into a real line
        // break or tab; the message has to turn it back into an escape.
        EXPECT_THAT([&] { fresh.load("c.json"); },
                    testing::ThrowsMessage<ResourceError>(
                        testing::AllOf(testing::HasSubstr("c.json: " + fault), testing::Not(testing::HasSubstr("\n")))))
            << field;
    }
}

} // namespace
} // namespace tombrelle::test
