/*
 * Checks how many particles an emitter holds and when it ends, where a particle is at a given age,
 * and how a definition is read from a file. The fixture drives a scene at 30 steps a second, while
 * particleAt computes a single particle directly from its definition.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/particles/particle_emitter.h"
#include "engine/runtime.h"
#include "scratch_folder.h"

namespace engine {
namespace {

class Particles : public testing::Test {
protected:
    void advance(float seconds) {
        // Rounds to whole steps, since a product such as 1.1f * 30 need not be exactly 33.
        for (long i = std::lround(seconds * 30); i > 0; --i) scene.step(1.0f / 30);
    }

    // The runtime takes this folder's path, so the folder is declared first and outlives it.
    ScratchFolder assets;
    Runtime runtime{{.assetFolder = assets.path()}};
    Scene scene;
};

TEST_F(Particles, AnEmitterKeepsItsRateAndCapacityAndGoesWithItsLastParticle) {
    const Ref<ParticleEmitter> burst =
        scene.add<ParticleEmitter>({}, ParticleDefinition{.capacity = 30, .duration = 1, .rate = 40, .life = 2});
    const Ref<ParticleEmitter> endless = scene.add<ParticleEmitter>({}, particlePreset(Preset::Sun, 100));
    advance(0.5f);
    EXPECT_NEAR(burst->particleCount(), 20, 1);
    advance(1);
    EXPECT_EQ(burst->particleCount(), 30);
    // At 40 a second the 30 places are full after 0.75 s, and with a life of 2 s the last particle
    // goes at about 2.75 s: the burst is there at 2.6 s and gone at 2.9 s. Without the cap it
    // would last until 3 s.
    advance(1.1f);
    EXPECT_TRUE(burst);
    advance(0.3f);
    EXPECT_FALSE(burst);
    EXPECT_NEAR(endless->particleCount(), 95, 5);
}

TEST(ParticleCourse, FollowsItsMode) {
    const std::pair<ParticleDefinition, Vec2> cases[] = {
        {{.angle = 180, .gravity = {0, -20}, .speed = 100}, {-100, -10}},
        {{.angle = 90, .speed = 100, .radialAcceleration = -40}, {0, 80}},
        {{.angle = 0, .speed = 1000, .tangentialAcceleration = 10}, {1000, 5}},
        {{.angle = 45,
          .mode = EmitterMode::Radius,
          .speed = 500,
          .startRadius = 10,
          .endRadius = 30,
          .rotatePerSecond = 45},
         {0, 20}},
    };
    for (const auto& [definition, expected] : cases) {
        // One second into a life of two. An acceleration adds half its value, so gravity of -20
        // gives y = -10. In radius mode the distance is midway between 10 and 30 and the angle is
        // 45 + 45, which gives (0, 20).
        const Vec2 position = particleAt(definition, 1, 1, 2).position;
        EXPECT_NEAR(position.x, expected.x, 0.1);
        EXPECT_NEAR(position.y, expected.y, 0.1);
    }
}

TEST_F(Particles, AFileDefinesAnEffect) {
    assets.write("a.plist", R"(<?xml version="1.0"?><plist><dict>
        <key>capacity</key><integer>50</integer> <key>life</key><real>2.5</real>
        <key>mode</key><string>radius</string> <key>blend</key><string>normal</string>
        <key>startSize</key><real>8</real> <key>angleVariance</key><real>30</real> <key>gravityY</key><real>-9</real>
        <key>startColor</key><string>1 0.5 0 1</string> <key>endColor</key><string>0 0.5 0 0</string>
        </dict></plist>)");
    const ParticleDefinition definition = loadParticleDefinition("a.plist");
    // The file names no rate, so it follows from the capacity and the life: 50 / 2.5 = 20.
    EXPECT_EQ(definition.rate, 20);
    EXPECT_EQ(definition.mode, EmitterMode::Radius);
    EXPECT_EQ(definition.blend, ParticleBlend::Normal);
    EXPECT_EQ(definition.angleVariance, 30);
    EXPECT_EQ(definition.gravity, (Vec2{0, -9}));
    const Particle halfway = particleAt(definition, 1, 1, 2);
    // Without an end size, the start size holds.
    EXPECT_EQ(halfway.size, 8);
    EXPECT_EQ(halfway.color, (ColorF{0.5f, 0.5f, 0, 0.5f}));
}

TEST_F(Particles, AMissingOrMalformedFileGivesAnEffectThatIsOverAtOnce) {
    assets.write("cut.plist", "<plist><dict><key>capacity");
    for (const char* file : {"cut.plist", "none.plist"}) {
        const Ref<Node> emitter = scene.add<ParticleEmitter>({}, loadParticleDefinition(file));
        advance(0.1f);
        EXPECT_FALSE(emitter) << file;
    }
    // The cut file was found, so it is not listed.
    EXPECT_THAT(files().missingAssets(), testing::ElementsAre("none.plist"));
}

}  // namespace
}  // namespace engine
