#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/effects/Ribbon.h"
#include "engine/render/world/WorldRenderer.h"

namespace Ember {

enum class SimulationSpace { Local, World };

/// What a particle system emits and how that behaves. Lengths are in world units, times in seconds, angles in degrees
/// counter-clockwise from the object's x axis, or from its forward axis if that runs along the screen.
/// Templates use the same names.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 1;
    };

    bool playOnAwake = true;
    bool loop = false;
    float duration = 1;
    /// Local particles move with the object; world particles stay where they were emitted.
    SimulationSpace space = SimulationSpace::World;
    int maxParticles = 256;
    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;

    /// A strip plays once over each particle's life. Without a sprite only trails show.
    const Sprite* sprite = nullptr;
    Range lifetime{0.5f};
    Range direction{0, 360};
    Range radius;  ///< How far along its direction a particle starts.
    Range speed;
    Range size{1};  ///< Times the sprite's own.
    Range rotation;
    Range spin;
    bool alignToVelocity = false;
    /// Starts pictures level however the object is turned, for those with an up and a down.
    bool upright = false;
    Vec2 gravity{0};
    float drag = 0;  ///< The rate at which speed decays.

    Color color;
    Curve<Color> colorOverLife{{{0, Colors::white}}};
    Curve<float> sizeOverLife{{{0, 1}}};
    /// Each particle leaves one, in world space, which fades out after the particle's death.
    std::optional<RibbonStyle> trail;
};

/// Emits, moves and draws particles. It steps in scaled time after the entity world, and its randomness is its own.
class ParticleSystem : public WorldRenderer {
public:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;  ///< In radians.
        float spin;
        int meshIndex;
        uint32_t randomSeed;
        Ribbon trail;

        /// At 100 the particle ends.
        float AgePercent() const { return 100 * age / lifetime; }
        void SetAgePercent(float percent) { age = lifetime * percent / 100; }
    };

    /// One particle placed by hand, in the simulation's space. It keeps the two numbers for the hook to read.
    struct EmitParams {
        Vec3 position{0};
        int meshIndex = 0;
        uint32_t randomSeed = 0;
    };

    ParticleSettings settings;
    /// Called each frame once the particles have moved and aged, before the old ones are removed.
    std::function<void(std::span<Particle>)> onUpdateParticles;

    /// Starts emitting from the beginning, here and in every system below. Living particles stay.
    void Play();
    /// Ends the emission, here and below. Living particles stay.
    void Stop();
    void Emit(const EmitParams& params);

    bool IsEmitting() const { return emitting; }
    std::span<const Particle> Particles() const { return particles; }

    void Paint(QuadList& quads) const override;
    void Load(const DataNode& data) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Restart();
    void RunEmitter(float seconds);
    void EmitBursts(float after, float until);
    /// Null when the system is full.
    Particle* Spawn();
    void Move(float seconds);
    void UpdateTrails(float seconds, const RibbonStyle& style);
    Mat4 SimulationToWorld() const;

    std::vector<Particle> particles;
    std::vector<Ribbon> fadingTrails;
    Random random;
    bool emitting = false;
    float time = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace Ember
