/*
 * Simulates an object's particles and paints them as sprites, trails or both. LateUpdate drives
 * each frame: it moves the living particles, spawns new ones, calls the hook, extends the trails
 * and then removes the dead. Restart only resets the emitter's state, which the next LateUpdate
 * acts on, whereas Emit adds its particle at once. Bursts, rate and Emit share Spawn, which
 * enforces the limit.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Ember {
namespace {

/// A time earlier than any burst.
constexpr float beforeStart = -1;

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float AngleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}

/// A muzzle or a shot points its forward axis along the screen, which would show its particles edge on.
/// Such an object counts as lying flat, with its x axis along that heading.
Mat4 PlaceOnScreen(const SceneObject& object) {
    const Mat4 place = object.LocalToWorld();
    const Vec3 forward = place[2];
    // The matrix is kept while the forward axis lies within 45 degrees of z. Forward (3, 0, 4)
    // gives 9 <= 16 and stays; (0, 2, 0) gives 4 > 0 and becomes a flat placement turned by 90
    // degrees and scaled by 2.
    if (LengthSquared(Vec2(forward)) <= forward.z * forward.z) return place;
    return Compose(place[3], RotationZ(AngleOf(forward)), Vec3(glm::length(forward)));
}

void ReadEmission(const DataNode& node, ParticleSettings& settings) {
    node.Read("playOnAwake", settings.playOnAwake);
    node.Read("loop", settings.loop);
    node.Read("duration", settings.duration);
    node.Read("maxParticles", settings.maxParticles);
    node.Read("rate", settings.rate);
    if (const auto space = node.Find("space")) {
        settings.space =
            space->AsEnum<SimulationSpace>({{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
    }
    if (const auto bursts = node.Find("bursts")) {
        // A given list replaces the bursts already in the settings; without the key they stay.
        settings.bursts.clear();
        for (const DataNode& item : bursts->Items()) {
            ParticleSettings::Burst& burst = settings.bursts.emplace_back();
            item.Read("time", burst.time);
            item.Read("count", burst.count);
        }
    }
    // RunEmitter wraps its time by the duration, and fmod by 0 would give NaN.
    if (settings.duration <= 0) node.Fail("the duration must be above 0");
}

void ReadMotion(const DataNode& node, ParticleSettings& settings) {
    node.Read("lifetime", settings.lifetime);
    node.Read("direction", settings.direction);
    node.Read("radius", settings.radius);
    node.Read("speed", settings.speed);
    node.Read("rotation", settings.rotation);
    node.Read("spin", settings.spin);
    node.Read("alignToVelocity", settings.alignToVelocity);
    node.Read("upright", settings.upright);
    node.Read("gravity", settings.gravity);
    node.Read("drag", settings.drag);
    // Paint divides by the drawn lifetime, so neither end of the range may reach 0.
    if (std::min(settings.lifetime.min, settings.lifetime.max) <= 0) node.Fail("the lifetime must be above 0");
}

void ReadLook(const DataNode& node, ParticleSettings& settings) {
    node.Read("sprite", settings.sprite);
    node.Read("size", settings.size);
    node.Read("color", settings.color);
    node.Read("colorOverLife", settings.colorOverLife);
    node.Read("sizeOverLife", settings.sizeOverLife);
    if (const auto trail = node.Find("trail")) settings.trail = trail->As<RibbonStyle>();
}

}  // namespace

void ParticleSystem::Play() {
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Emit(const EmitParams& params) {
    // Spawn draws the usual speed, size and lifetime; only the position is replaced, so the radius
    // has no effect here. A full system drops the request.
    Particle* particle = Spawn();
    if (!particle) return;
    particle->position = params.position;
    particle->meshIndex = params.meshIndex;
    particle->randomSeed = params.randomSeed;
}

void ParticleSystem::Paint(QuadList& quads) const {
    if (settings.trail) {
        // Ribbons already hold world positions, so they skip the matrix that the sprites below
        // need.
        for (const Ribbon& trail : fadingTrails) trail.Paint(quads, *settings.trail, material, settings.color);
        for (const Particle& one : particles) one.trail.Paint(quads, *settings.trail, material, settings.color);
    }
    if (!settings.sprite) return;

    const Sprite& sprite = *settings.sprite;
    const Mat4 toWorld = SimulationToWorld();
    for (const Particle& particle : particles) {
        // Stays below 1 because LateUpdate has removed what reached its lifetime. With 4 frames, a
        // life of 0.6 picks frame 2.
        const float life = particle.age / particle.lifetime;
        const Vec2 size = sprite.WorldSize() * particle.size * settings.sizeOverLife.At(life);
        const Vec2 facing = Heading(settings.alignToVelocity ? AngleOf(particle.velocity) : particle.rotation);
        // The picture's two axes are the facing and the facing turned by 90 degrees. Their w of 0
        // keeps the object's position out of them, while its turn and scale still apply.
        PaintSprite(quads, sprite, static_cast<int>(life * static_cast<float>(sprite.frames)),
                    toWorld * Vec4(particle.position, 1), toWorld * Vec4(facing * size.x, 0, 0),
                    toWorld * Vec4(Vec2(-facing.y, facing.x) * size.y, 0, 0),
                    settings.color * settings.colorOverLife.At(life));
    }
}

void ParticleSystem::Load(const DataNode& data) {
    sortingLayer = SortingLayer::Effects;
    WorldRenderer::Load(data);
    ReadEmission(data, settings);
    ReadMotion(data, settings);
    ReadLook(data, settings);
}

void ParticleSystem::Awake() {
    // Objects in different slots that wake in one frame get different seeds, and so does a slot
    // used again in a later frame.
    random = Random::CreateFromIndex(Id().slot + static_cast<uint32_t>(Time().frameCount));
}

void ParticleSystem::OnEnable() {
    WorldRenderer::OnEnable();
    // Restarts this system alone, unlike Play, since systems below have their own setting and
    // their own OnEnable.
    if (settings.playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    WorldRenderer::OnDisable();
    emitting = false;
    particles.clear();
    fadingTrails.clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time().deltaTime;
    // Moving comes before emission, so a new particle spends its first frame at its starting point
    // with age 0.
    Move(seconds);
    if (emitting) RunEmitter(seconds);
    // Runs before the trails so that they follow positions the hook has changed. The span points
    // into the vector itself, so the hook must not call Emit on this system, which could move the
    // storage.
    if (onUpdateParticles) onUpdateParticles(particles);
    if (settings.trail) UpdateTrails(seconds, *settings.trail);
    // Comes last because UpdateTrails must first copy the ribbons of dying particles.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// The emission itself waits for the frame's step, so an object may be woken, placed and played in any order.
void ParticleSystem::Restart() {
    emitting = true;
    time = beforeStart;
    owed = 0;
}

void ParticleSystem::RunEmitter(float seconds) {
    const float previous = time;
    // The first step lands on exactly 0 whatever the frame's length, so the window from -1 to 0
    // catches bursts set at 0.
    time = previous == beforeStart ? 0 : previous + seconds;
    EmitBursts(previous, time);
    // At a rate of 50, a step of 0.03 seconds owes 1.5: one particle spawns and 0.5 carries over.
    // The debt also falls when Spawn finds the system full, so no backlog builds up.
    for (owed += settings.rate * seconds; owed >= 1; --owed) Spawn();

    if (time < settings.duration) return;
    emitting = settings.loop;
    time = std::fmod(time, settings.duration);
    // Bursts at the start of the next round are due too. With a duration of 1, a time of 1.02
    // wraps to 0.02, and this emits those from 0 to 0.02.
    if (emitting) EmitBursts(beforeStart, time);
}

void ParticleSystem::EmitBursts(float after, float until) {
    for (const auto& burst : settings.bursts) {
        // The window excludes its start and includes its end, so consecutive steps share no burst:
        // one at 0.02 belongs to the step ending there, not to the one after.
        if (burst.time <= after || burst.time > until) continue;
        for (int i = 0; i < burst.count; ++i) Spawn();
    }
}

ParticleSystem::Particle* ParticleSystem::Spawn() {
    if (std::ssize(particles) >= settings.maxParticles) return nullptr;
    // World particles take the object's placement at birth. Local ones start from the identity,
    // because SimulationToWorld applies the placement later; doing both would apply it twice.
    const Mat4 emitter = settings.space == SimulationSpace::World ? PlaceOnScreen(Owner()) : Mat4(1);
    const Vec4 outward(Heading(glm::radians(settings.direction.Draw(random))), 0, 0);
    // Members not named here start at zero or empty. The initialisers run in order, so reordering
    // the draws changes the random sequence. The pointer holds only until the vector next changes.
    return &particles.emplace_back(Particle{
        .position = emitter[3] + emitter * outward * settings.radius.Draw(random),
        .velocity = emitter * outward * settings.speed.Draw(random),
        .age = 0,
        .lifetime = settings.lifetime.Draw(random),
        .size = settings.size.Draw(random) * glm::length(Vec2(emitter[0])),
        .rotation = glm::radians(settings.rotation.Draw(random)) + (settings.upright ? 0 : AngleOf(emitter[0])),
        .spin = glm::radians(settings.spin.Draw(random)),
    });
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes the drag independent of how time is cut into steps: two factors of
    // half a step multiply to that of the whole.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * speedKept;
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.rotation += particle.spin * seconds;
    }
}

void ParticleSystem::UpdateTrails(float seconds, const RibbonStyle& style) {
    for (Ribbon& trail : fadingTrails) trail.Advance(seconds, style);
    std::erase_if(fadingTrails, [](const Ribbon& trail) { return trail.IsEmpty(); });

    const Mat4 toWorld = SimulationToWorld();
    for (Particle& particle : particles) {
        particle.trail.Advance(seconds, style);
        particle.trail.Extend(toWorld * Vec4(particle.position, 1));
        // The particle is about to be erased, so its ribbon is copied to where it can age out
        // without being extended.
        if (particle.age >= particle.lifetime) fadingTrails.push_back(particle.trail);
    }
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return settings.space == SimulationSpace::Local ? PlaceOnScreen(Owner()) : Mat4(1);
}

}  // namespace Ember
