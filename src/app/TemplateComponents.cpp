/*
 * Registers, type by type, the components that object templates may name, from engine parts such
 * as cameras and particles to the battle's own enemies, weapons and pick-ups. `StartGame` calls it
 * once per start, before the systems are installed and before a scene is asked for, so the list is
 * complete by the time templates are needed. The calls all feed the same registry, and the groups
 * only help the reader.
 */
#include "app/TemplateComponents.h"

#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemySpawner.h"
#include "battle/flock/DOTSSyncAgent.h"
#include "battle/flock/SteeringAgent.h"
#include "battle/hero/FollowHero.h"
#include "battle/hero/Player.h"
#include "battle/hero/RiderRig.h"
#include "battle/hero_weapons/NPCWeaponObject.h"
#include "battle/hero_weapons/WeaponMarkers.h"
#include "battle/hero_weapons/WeaponParticActive.h"
#include "battle/hero_weapons/WeaponRoundChange.h"
#include "battle/hero_weapons/WeaponUpgradeInfo.h"
#include "battle/pickups/Orbs.h"
#include "battle/run/GameplayManager.h"
#include "ecs_support/HybridConvertToEntity.h"
#include "ecs_support/SubSceneReadyProbe.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/ecs/Conversion.h"
#include "engine/render/effects/DamageNumber.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/VisualEffect.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/WorldLabel.h"
#include "presentation/EnvironmentGrid.h"
#include "presentation/feedback/HitGlow.h"
#include "presentation/sound/DOTSSoundComponent.h"
#include "presentation/sprites/AlwaysRotate.h"
#include "presentation/sprites/DOTSSimpleRenderer.h"
#include "presentation/sprites/SpriteSheet.h"
#include "weapons/bullets/DOTSBulletObject.h"
#include "weapons/data/SkillDataContainer.h"
#include "weapons/effects/DOTSParticleTrail.h"
#include "weapons/effects/DOTSVFXTrail.h"
#include "weapons/effects/TrailPoints.h"
#include "weapons/firing/DOTSWeaponGunPoint.h"
#include "weapons/records/DOTSDamageTextMesh.h"
#include "weapons/targets/DOTSTargetObject.h"

namespace Ember {

using namespace Pelagon::Shoalgrid;
using namespace Velkor::DOTSCore;
using namespace Velkor::DOTSWeaponSystem;

// A new component that templates should carry needs its type added here. Registration only makes
// it available: what it does comes from the type itself. `Enemy`, for instance, reads its settings
// in `Load` and writes `EnemyData` onto the entity in `Convert`.
void RegisterTemplateComponents() {
    // Conversion
    ObjectTemplate::RegisterComponents<ConvertToEntity, CopyTransformToEntity, StopConvertToEntity, SubScene>();
    ObjectTemplate::RegisterComponents<HybridConvertToEntity, SubSceneReadyProbe, SubSceneReadyProbeChecker>();

    // Drawing and sound
    ObjectTemplate::RegisterComponents<Camera, SpriteRenderer, FlipBook, SortingGroup, AudioSource>();
    ObjectTemplate::RegisterComponents<ParticleSystem, VisualEffect, DamageNumber, WorldLabel>();

    // Weapons
    ObjectTemplate::RegisterComponents<SkillDataContainer, DOTSWeaponObject, DOTSWeaponGunPoint>();
    // `DOTSTargetObject` is not only for weapons: an enemy's template needs it beside `Enemy` and
    // `SteeringAgent`, so one template draws on several of these groups.
    ObjectTemplate::RegisterComponents<DOTSBulletObject, DOTSTargetObject, DOTSDamageTextMesh>();
    ObjectTemplate::RegisterComponents<DOTSParticleTrail, DOTSBulletParticleTrailPoint>();
    // Each of the two kinds of trail is registered together with its own point component, since a
    // template names them separately.
    ObjectTemplate::RegisterComponents<DOTSVFXTrail, DOTSBulletVFXTrailPoint>();

    // The run, the hero and its weapons
    ObjectTemplate::RegisterComponents<GameplayManager, Player, RiderRig, FollowHero>();
    ObjectTemplate::RegisterComponents<WeaponUpgradeInfo, WeaponParticActive, WeaponRoundChange, NPCWeaponObject>();
    ObjectTemplate::RegisterComponents<WeaponAlignWithPlayer, WeaponConstantFollowPlayer, WeaponFireOnceTag>();
    ObjectTemplate::RegisterComponents<WeaponActiveSkillUsageTag, WeaponLifeTimeInfo>();

    // Enemies
    ObjectTemplate::RegisterComponents<Enemy, BoossTag, EnemySpawner, SteeringAgent, DOTSSyncAgent>();

    // Pick-ups and the hero's weapons
    ObjectTemplate::RegisterComponents<ExpOrb, DropOrb>();

    // Presentation
    ObjectTemplate::RegisterComponents<DOTSSimpleRendering::DOTSSimpleRenderer, SpriteSheet, HitGlow>();
    // Registration goes by exact type, so `AlwaysRotate` and `AlwaysRotateZero` each need their
    // own entry.
    ObjectTemplate::RegisterComponents<AlwaysRotate, AlwaysRotateZero, DOTSSoundComponent, EnvironmentGrid>();
}

}  // namespace Ember
