/*
 * Steers the hero from the player's input. `Move` shifts the scene object and returns a speed for
 * the animator; `Face` keeps the picture's side and the aiming direction, which can differ. While
 * the game is paused both are skipped, but the animator is still told a speed of 0 and whether the
 * hero is dead.
 */
#include "battle/hero/PlayerControllerSystem.h"

#include "battle/equipment/EquipSkillSystem.h"
#include "battle/run/RunComponents.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"

namespace Ember {
namespace {

constexpr float deadZone = 0.01f;
constexpr float leastSidewaysToTurn = 0.1f;  // Riding straight up or down does not flip the picture.

/// The share of full speed. Without the joystick's picture to go by, it is all or nothing.
float Throttle(Vec2 input) {
    const float push = glm::length(input);
    // A push of 0.4 gives 0.4 here, but 1 below.
    if (Game::SaveNS::PlayerData().showJoyForce) return std::min(push, 1.f);
    return push > deadZone ? 1 : 0;
}

}  // namespace

void PlayerControllerSystem::OnCreate() {
    RequireSingletonForUpdate<GameplayRuntimeData>();
}

void PlayerControllerSystem::OnUpdate() {
    const bool paused = world.ReadSingleton<GameplayRuntimeData>().gamePaused;
    heroes.ForEach([&](const Companion<Player>& player, PlayerFacingComponent& facing, const PlayerRuntimeData& stats,
                       const PlayerHpComponent& health) {
        if (!player) return;
        float speed = 0;
        if (!paused) {
            speed = Move(player->Owner(), Input::Move(), stats.moveSpeed);
            Face(player->Owner(), Input::Move(), facing);
        }
        if (Animator* animator = player->characterAnimator.Get()) {
            animator->SetFloat("Speed", speed);
            animator->SetBool("Dead", health.currentHp <= 0);
        }
    });
}

float PlayerControllerSystem::Move(SceneObject& hero, Vec2 input, float fullSpeed) {
    float reach = fullSpeed * Time().deltaTime;
    // The flash is a distance, so it is not multiplied by the frame time. The exchange spends it,
    // so one request counts for one frame.
    if (auto& equipment = world.GetSystem<EquipSkillSystem>();
        equipment.haveFlash && std::exchange(equipment.isFlash, false)) {
        reach += equipment.flashDir;
    }
    const float throttle = Throttle(input);
    hero.SetPosition(hero.Position() + Vec3(NormalizeSafe(input) * (throttle * reach), 0));
    return throttle * fullSpeed;
}

void PlayerControllerSystem::Face(SceneObject& hero, Vec2 input, PlayerFacingComponent& facing) {
    const Vec2 direction = NormalizeSafe(input);
    // The direction has length 1, so this tests the angle and not the force. A steeper push
    // changes the aim but keeps the side.
    if (std::abs(direction.x) > leastSidewaysToTurn) {
        facing.isFacingRight = direction.x > 0;
        hero.localScale = {facing.isFacingRight ? -1 : 1, 1, 1};  // The art faces left.
    }
    if (direction != Vec2(0)) {
        facing.facingDirection = direction;
    } else if (!initDir) {
        // Reached only in the first call after `initDir` is cleared; later, letting go keeps the
        // last aim.
        facing.facingDirection = {facing.isFacingRight ? 1 : -1, 0};
    }
    initDir = true;
}

}  // namespace Ember
