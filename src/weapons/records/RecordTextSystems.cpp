/*
 * Shows damage records as floating numbers drawn from a pool of texts. One system pairs records
 * with free texts, the next moves and scales the running ones until their time is up, and the last
 * copies the result to the scene objects. The running component links them: adding it claims a
 * text, and removing it lets the label be hidden and the text be used again.
 */
#include "weapons/records/RecordTextSystems.h"

#include <limits>

#include "engine/math/Random.h"
#include "engine/render/world/Camera.h"
#include "weapons/Pose.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using RunningText = DOTSWeaponBattleRecordTextAliveComponent;

constexpr float hopStrength = 1.5f;
constexpr float maxScale = 1.5f;
/// Keeps a text's matrix invertible.
constexpr float scaleFloor = 0.01f;

RunningText TextOf(const DOTSWeaponDamageRecord& record) {
    return {.colorID = record.isCritical, .value = static_cast<float>(record.damage)};
}

/// A number from 80 to 149, critical seven times in ten.
RunningText DemoText(int seed) {
    // One draw decides both, so the criticals are the lower numbers: 0.5 gives a critical 115, 0.9
    // a plain 143.
    const float draw = Random::CreateFromIndex(seed).NextFloat();
    return {.colorID = 10 * draw < 7, .value = 80 + 70 * draw};
}

int SaturatedInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because float cannot hold the largest int: it would round up to
    // 2147483648 and overflow the cast.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

void DOTSWeaponBattleRecordTextSystem::OnUpdate() {
    const std::span<const Entity> freeTexts = notPlayingTextQuery.Entities();
    if (freeTexts.empty()) return;

    const ParallelWriter writer = world.beginInitialization.CreateParallelWriter();
    const int frame = Time().frameCount;
    commandQuery.ParallelForEach(
        [&](Entity, int index, const DOTSWeaponDamageRecord& record, const Translation& position) {
            // Each record takes the text at its own index, so parallel jobs cannot claim the same
            // one. With 5 records and 3 free texts, the last two records go unshown.
            if (index >= std::ssize(freeTexts)) return;
            const CommandWriter commands = writer.At(index);
            commands.Set(freeTexts[index], position);
            commands.Set(freeTexts[index], DOTSWeaponBattleRecordTextAnimationStartPosition{position.value});
            commands.Add(freeTexts[index], demoUsage ? DemoText(index + frame) : TextOf(record));
        });
}

void DOTSWeaponBattleRecordTimerSystem::OnUpdate() {
    if (running.IsEmpty()) return;
    const float dt = Time().deltaTime;
    const Vec3 eye = Camera::Main() ? Camera::Main()->Position() : Vec3(0);
    const ParallelWriter commands = world.endSimulation.CreateParallelWriter();
    running.ParallelForEach([&](Entity entity, int index, RunningText& text, Translation& position, Rotation& rotation,
                                NonUniformScale& scale, const DOTSWeaponBattleRecordTextAnimation& animation,
                                const DOTSWeaponBattleRecordTextAnimationStartPosition& start) {
        text.timer += dt;
        // A duration of 0 ends the text on its first step instead of dividing by it.
        const float t = animation.duration > 0 ? text.timer / animation.duration : 1;
        // Rises from 1 to 1.375 at half time and falls back to 1. Squared, that exceeds the
        // scale's cap of 1.5 from about t = 0.18 to 0.82, so the size holds there while the
        // position still moves.
        const float hop = 1 + hopStrength * t * (1 - t);
        text.alpha = std::clamp(hop, 0.f, 1.f);
        rotation.value = LookRotation(position.value - eye, rotation.value);
        position.value = start.startPos + animation.offset * hop;
        scale.value = Vec3(std::min(hop * hop, maxScale) + scaleFloor);
        if (t >= 1) commands.At(index).Remove<RunningText>(entity);
    });
}

void DOTSWeaponBattleRecordTextHybridSystem::OnUpdate() {
    moved.ForEach([](const Companion<SceneObject>& object, const Translation& position, const Rotation& rotation,
                     const NonUniformScale& scale) {
        if (!object) return;
        object->SetPosition(position.value);
        object->SetRotation(rotation.value);
        object->localScale = scale.value;
    });
    shown.ForEach([](const Companion<WorldLabel>& label, const RunningText* text) {
        if (!label) return;
        if (text) {
            label->Text().color.a = text->alpha;
        } else {
            label->SetActive(false);
        }
    });
    // Runs after the pass above, so the full colour set here, alpha included, is what a new text
    // appears with.
    starting.ForEach([&](const Companion<WorldLabel>& label, const RunningText& text) {
        if (label) Show(*label, text);
    });
}

void DOTSWeaponBattleRecordTextHybridSystem::Show(WorldLabel& label, const RunningText& text) const {
    label.Text().SetNumber(SaturatedInt(text.value));
    label.Text().color = text.colorID < colorArray.size() ? colorArray[text.colorID] : Colors::white;
    label.SetActive(true);
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
