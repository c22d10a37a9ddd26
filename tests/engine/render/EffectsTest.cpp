/*
 * Checks particles, trails and damage numbers by running frames and then looking at what is alive
 * or drawn. Make builds an effect from JSON and wakes it, and Extent reduces its quads to one box,
 * whose edges and centre reveal where things are.
 */
#include "engine/render/effects/DamageNumber.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/VisualEffect.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

class RenderEffectsTest : public EngineTest {
protected:
    template <class T>
    static T& Make(std::string_view json, SceneObject* parent = nullptr) {
        // Starts inactive, so that the parent and the settings are in place before the effect
        // wakes.
        SceneObject& object = SceneObject::Create("Effect", SceneObject::Initially::Inactive);
        object.SetParent(parent);
        T& effect = object.Add<T>();
        effect.Load(DataNode::Parse(json, "effect.json"));
        object.SetActive(true);
        return effect;
    }

    /// The box around all that it draws.
    static Rect Extent(const WorldRenderer& renderer) {
        QuadList quads;
        renderer.Paint(quads);
        // Begins inside out, so the first vertex sets both corners. If nothing is drawn it stays
        // that way and counts as empty. Vertices must lie within 1000 units of the origin.
        Rect box{Vec2(1000), Vec2(-1000)};
        for (const auto& quad : quads.Quads()) {
            for (const auto& vertex : quad)
                box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        }
        return box;
    }
};

TEST_F(RenderEffectsTest, EmitsByBurstAndRateUpToItsLimit) {
    // A lifetime of 9 keeps the particles alive through the 1.5 s run, so the count is the number
    // emitted. The loop of 0.4 s fires at 0, 0.4, 0.8 and 1.2, which makes 4 * 3 = 12. A rate of
    // 10 over 0.55 s gives 5 whole particles.
    const std::pair<const char*, size_t> cases[] = {
        {R"("bursts": [{"count": 3}, {"time": 0.5, "count": 4}])", 7},
        {R"("bursts": [{"count": 3}], "duration": 0.4, "loop": true)", 12},
        {R"("rate": 10, "duration": 0.55)", 5},
        {R"("rate": 600, "maxParticles": 20)", 20},
        {R"("bursts": [{"count": 3}], "playOnAwake": false)", 0},
    };
    for (const auto& [settings, expected] : cases) {
        const auto& system = Make<ParticleSystem>(std::string(R"({"lifetime": 9, )") + settings + '}');
        RunSeconds(1.5f);
        EXPECT_EQ(system.Particles().size(), expected) << settings;
    }
    EXPECT_THROW(Make<ParticleSystem>(R"({"lifetime": 0})"), DataError);
}

TEST_F(RenderEffectsTest, PlayingElsewhereLeavesWorldParticlesAndRestartsChildren) {
    auto& root = Make<ParticleSystem>(R"({"sprite": "effects/star", "bursts": [{}]})");
    auto& child =
        Make<ParticleSystem>(R"({"sprite": "effects/star", "bursts": [{}], "space": "Local"})", &root.Owner());
    RunFrames();
    // The root's first particle stays at 0 and its second starts at 10, so their box centres on 5.
    // The child's particles are local and both move to 10.
    root.Owner().localPosition.x = 10;
    root.Play();
    RunFrames();

    EXPECT_EQ(child.Particles().size(), 2);
    EXPECT_NEAR(Extent(root).Centre().x, 5, 0.01f);
    EXPECT_NEAR(Extent(child).Centre().x, 10, 0.01f);
    RunSeconds(1);
    EXPECT_TRUE(root.Particles().empty());
}

TEST_F(RenderEffectsTest, TheHookSteersAParticleWhoseTrailOutlivesIt) {
    auto& system = Make<ParticleSystem>(R"({"lifetime": 0.01, "trail": {"lifetime": 0.21}})");
    float agePercent = 0;
    system.onUpdateParticles = [&](std::span<ParticleSystem::Particle> particles) {
        for (auto& particle : particles) {
            EXPECT_EQ(particle.meshIndex, 5);
            EXPECT_EQ(particle.randomSeed, 7);
            particle.position.x += 1;
            // Setting the age back to 0 in each frame keeps the particle alive far beyond its
            // lifetime of 0.01.
            particle.SetAgePercent(agePercent);
        }
    };
    system.Emit({Vec3(0), 5, 7});
    RunFrames(30);
    EXPECT_FLOAT_EQ(Extent(system).max.x, 30);
    // The particle moves 1 a frame, and 0.21 s of trail reaches back over 12 frames: 30 - 12 = 18.
    EXPECT_FLOAT_EQ(Extent(system).min.x, 18);

    // An age above 100 percent ends the particle, but its trail is still drawn until it fades.
    agePercent = 100.1f;
    RunFrames(2);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(Extent(system).IsEmpty());
    RunSeconds(0.25f);
    EXPECT_TRUE(Extent(system).IsEmpty());
}

TEST_F(RenderEffectsTest, ATrailFollowsItsAppliedPixelUntilThatEndsOrIsReused) {
    auto& effect = Make<VisualEffect>(R"({"trail": {"lifetime": 1}})");
    // A texture of 2 by 2 has the pixels 0 to 3.
    const auto texture = std::make_shared<FloatTexture>(2);
    effect.SetTexture(VisualEffect::positionMapProperty, texture);
    effect.SetUInt(VisualEffect::widthProperty, 2);
    for (const uint32_t pixel : {1, 2, 3, 4}) {
        VisualEffect::EventAttribute attribute;
        attribute.SetUInt(VisualEffect::pixelAttribute, pixel);
        effect.SendEvent(VisualEffect::startEvent, attribute);
    }
    RunFrames();
    EXPECT_EQ(effect.AliveCount(), 3) << "pixel 4 lies outside the texture";

    std::ranges::fill(texture->RawPixels(), Vec4(3, 0, 0, 0.5f));
    RunFrames();
    // Raw pixels do not count until Apply, so the trails are still at 0.
    EXPECT_EQ(Extent(effect).max.x, 0);
    texture->Apply();
    RunFrames();
    EXPECT_EQ(Extent(effect).max.x, 3);

    // The fourth value tells a pixel's age: 1 ends its trail, and a fall from 0.5 to 0 means that
    // it was reused. Neither trail may be drawn on to 50, which leaves pixel 3 alone.
    texture->RawPixels()[1] = {50, 0, 0, 1};
    texture->RawPixels()[2] = {50, 0, 0, 0};
    texture->Apply();
    RunFrames();
    EXPECT_EQ(effect.AliveCount(), 1);
    EXPECT_EQ(Extent(effect).max.x, 3);
}

TEST_F(RenderEffectsTest, NumbersAreSpeltShortAndGoAfterTheirLifetime) {
    // Up to 99999 the digits are written out. Thousands and millions are shortened, and 4e9 stays
    // in millions.
    const std::pair<float, const char*> cases[] = {{0.9f, "1"}, {99999, "99999"}, {250000, "250K"}, {4e9f, "4000M"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(DamageNumber::Spell(value), text);

    auto& numbers = Make<DamageNumber>(R"({"glyphs": "effects/digits", "lifetime": 0.5})");
    numbers.Spawn({4, 2, 0}, 128, Colors::white);
    // The three digits are centred on the point, instead of starting there.
    EXPECT_NEAR(Extent(numbers).Centre().x, 4, 0.001f);
    RunSeconds(0.6f);
    EXPECT_TRUE(numbers.Showing().empty());
}

}  // namespace
}  // namespace Ember
