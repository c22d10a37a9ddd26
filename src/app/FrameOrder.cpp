/*
 * Fixes the order in which the systems of a frame run, as three nested type lists. Initialization
 * turns new scene objects into entities and takes in changed data and last frame's deaths;
 * Simulation advances the run, the flock and the weapons; Presentation holds the saving of the
 * game. Within Simulation, scene objects speak to the world in a group near the start, and the
 * world answers them in a group near the end. The place of a system in its list decides whether it
 * sees another's result from this frame or from the last, so moving a line can change behaviour
 * without any error.
 */
#include "app/FrameOrder.h"

#include "battle/enemies/BattleFlockSystems.h"
#include "battle/enemies/EnemyDestroySystem.h"
#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/enemies/EnemySpawner.h"
#include "battle/enemies/FlushBuffSystem.h"
#include "battle/equipment/EquipSkillSystem.h"
#include "battle/flock/BehaviorSettings.h"
#include "battle/flock/FlockGroups.h"
#include "battle/flock/FlockUpdateSystem.h"
#include "battle/flock/MovementSystems.h"
#include "battle/flock/SteeringSystems.h"
#include "battle/hero/HeroSyncSystems.h"
#include "battle/hero/PlayerControllerSystem.h"
#include "battle/hero/PlayerExtraBulletSpawnSystem.h"
#include "battle/hero/PlayerInjurySystem.h"
#include "battle/hero_weapons/NPCWeaponObject.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/hero_weapons/WeaponRoundChange.h"
#include "battle/hero_weapons/WeaponUpgradeInfo.h"
#include "battle/pickups/AllEnemiesSystems.h"
#include "battle/pickups/DropOrbAttractToPlayerSystem.h"
#include "battle/pickups/ExpOrbAttractToPlayerSystem.h"
#include "battle/pickups/OrbGenerateSystems.h"
#include "battle/pickups/PickupUpkeepSystems.h"
#include "battle/run/GameplaySystem.h"
#include "core/data/GameDataSystem.h"
#include "core/save/GameSaveSystem.h"
#include "ecs_support/DOTSPrefabManager.h"
#include "ecs_support/HybridActivationSystems.h"
#include "ecs_support/SafeSystemGroups.h"
#include "ecs_support/SubSceneReadyProbe.h"
#include "engine/ecs/Conversion.h"
#include "engine/ecs/TransformSystem.h"
#include "presentation/feedback/DamageNumberSpawner.h"
#include "presentation/feedback/HitGlow.h"
#include "presentation/sound/DOTSSoundPlaySystem.h"
#include "presentation/sound/SoundRequestSystems.h"
#include "presentation/sprites/AlwaysRotate.h"
#include "presentation/sprites/DOTSSimpleCullingSystem.h"
#include "presentation/sprites/SpriteFacingSystem.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/hall/MainUISystem.h"
#include "weapons/DOTSWeaponSystemGroup.h"
#include "weapons/aim/AimCrossSystems.h"
#include "weapons/bullets/BulletEndSystems.h"
#include "weapons/bullets/DOTSWeaponBulletMovementSystem.h"
#include "weapons/effects/DOTSWeaponParticlePlaySystem.h"
#include "weapons/effects/TrailSystems.h"
#include "weapons/execution/DOTSWeaponExecutionSystem.h"
#include "weapons/firing/WeaponFiringSystems.h"
#include "weapons/firing/WeaponSetUpSystems.h"
#include "weapons/hybrid/WeaponHybridSystems.h"
#include "weapons/records/DOTSWeaponBattleRecordFlushSystem.h"
#include "weapons/records/DOTSWeaponBattleRecordSystemGroup.h"
#include "weapons/records/RecordTextSystems.h"
#include "weapons/targets/TargetSystems.h"

namespace Ember {
namespace {

using namespace DOTSSimpleRendering;
using namespace Pelagon::Shoalgrid;
using namespace Velkor::AddressableExtension;
using namespace Velkor::DOTSCore;
using namespace Velkor::DOTSWeaponSystem;

// clang-format off
using Initialization = Group<InitializationSystemGroup,
    BeginInitializationCommands,

    // New scene objects and templates become entities.
    SceneConversionSystem,
    HybridConvertToEntitySystem,
    DOTSPrefabManager,
    SubSceneReadyProbeSystem,

    // Design data, weapon changes and last frame's deaths.
    Game::GameDataSystem,
    DOTSWeaponObjectDataChangeSystem,
    DOTSWeaponRuntimeDataChangeSystem,
    DOTSWeaponTargetHybridDeathInitSystem,
    DOTSWeaponTargetDeathSystem,

    // Spawners and enemy templates get ready.
    EnemySpawnerInitializationSystem,
    EnemyPrefabHandlingSystem,

    // Sound sources that have appeared ask to be heard.
    DOTSSoundGenerateSystem,

    EndInitializationCommands>;

using Simulation = Group<SimulationSystemGroup,
    // Scene objects speak to the world, and the run advances.
    Group<SafePreMonoBehaviorSystemGroup,
        SkillDataContainerSystem,
        HybridActivationEnableSystems,
        DOTSWeaponObjectHybridControllerSystem,
        DOTSWeaponTargetHybridDeathSystem,
        PlayerInitializationSystem,
        EquipSkillInitSystem,
        GameplaySystem,
        WeaponRootSystem,
        SubSceneReadyProbeHybridSystem>,

    BeginSimulationCommands,

    // Enemies arrive, reel from last frame's hits and die.
    EnemySpawnSystem,
    Game::FlushBuffSystem,
    EnemyDestroySystem,

    // The hero is touched, and its stats reach its weapons.
    PlayerInjurySystem,
    PlayerParameterSyncSystem,
    WeaponBaseParameterSyncSystem,
    WeaponRoundSystem,
    NPCWeaponKeepFireSystem,
    PlayerExtraBulletSpawnSystem,

    // Pick-ups appear and fly to the hero.
    ExpOrbVisibilitySystem,
    ExpOrbGenerateSystem,
    DropOrbGenerateSystem,
    TimeWaitSystem,
    ExpOrbAttractToPlayerSystem,
    DropOrbAttractToPlayerSystem,

    // The flock perceives, steers and moves.
    BehaviorSettingsUpdateSystem,
    ShoalgridBoundarySyncSystem,
    Group<PerceptionSystemGroup,
        FlockUpdateSystem,
        NeighborPerceptionSystem>,
    Group<SteeringSystemGroup,
        SeekSystem,
        SeparationSystem>,
    Group<MovementSystemGroup,
        AgentPositionSystem,
        SteeringAccelerationSystem,
        ValidateBoundedAgentSystem,
        SteeringVelocitySystem,
        SteeringPositionSystem>,

    // Sprites face, turn and animate.
    SpriteFacingSystem,
    AlwaysTransformSystem,
    SpriteSheetSystem,
    HitGlowUpdateSystem,

    // The hall's red dots follow the save.
    MainUISystem,

    TransformSystem,

    // Weapons fire, bullets fly, hits land.
    Group<DOTSWeaponSystemGroup,
        DOTSWeaponObjectFiringTimerSystem,
        DOTSWeaponObjectFiringSystem,
        DOTSWeaponObjectInitializationSystem,
        DOTSWeaponExecutionSystem,
        DOTSWeaponAimCrossLinkSystem,
        DOTSWeaponAimCrossAccurateSyncSystem,
        DOTSWeaponAimCrossAnimationSystem,
        DOTSWeaponBulletMovementSystem,
        DOTSWeaponBulletDeadZoneSystem,
        DOTSWeaponBulletTimerSystem,
        DOTSWeaponParticleTrailInitializationSystem,
        DOTSWeaponParticleTrailUpdateSystem,
        DOTSWeaponVFXGraphTrailInitializationSystem,
        DOTSWeaponVFXGraphTrailUpdateSystem,
        DOTSWeaponBattleRecordTimerSystem,
        DOTSWeaponTargetDamageCdUpdateSystem>,

    Group<LateSimulationSystemGroup,
        DestroyAllEnemiesSystem,
        FreezeAllEnemiesSystem,
        Group<DOTSSimpleRenderGroup, DOTSSimpleCullingSystem>>,

    EndSimulationCommands,

    // The world speaks to scene objects, the speakers and the display.
    Group<SafePostMonoBehaviorSystemGroup,
        Group<DOTSWeaponBattleRecordSystemGroup,
            DOTSWeaponAimCrossBulletHitSystem,
            DOTSWeaponBattleRecordTextSystem,
            DOTSWeaponBattleRecordTextHybridSystem,
            HitGlowHandleSystem,
            EnemyHitSoundSystem,
            DamageNumberSpawner,
            DOTSWeaponBattleRecordFlushSystem>,
        DOTSWeaponAimCrossHybridWriteBackSystem,
        DOTSWeaponObjectDataSyncLowFrequencyBackSystem,
        DOTSWeaponObjectDataSyncHighFrequencyBackSystem,
        DOTSWeaponObjectMuzzleEffectPlayerSystem,
        DOTSWeaponParticleTrailDestroySystem,
        DOTSWeaponVFXGraphTrailDestroySystem,
        DOTSWeaponParticleFlushSystem,
        DOTSWeaponVFXGraphFlushSystem,
        DOTSSoundParticlePlayGenerateSystem,
        DOTSWeaponParticlePlaySystem,
        DropOrbDestructionSystem,
        EquipSkillSystem,
        PlayerControllerSystem,
        DOTSSoundPlaySystem,
        BattleUIUpdateSystem,
        HybridActivationDisableSystems,
        HybridDestroySystems>,

    DOTSPrefabRequestCommandManager>;

using Presentation = Group<PresentationSystemGroup,
    BeginPresentationCommands,
    GameSaveSystem>;
// clang-format on

}  // namespace

// Gives the world all three lists at once. Some places in them carry weight: TransformSystem
// stands after the flock's movement and before the weapons, so that bullets and searches work with
// this frame's positions. EnemyDestroySystem stands ahead of the weapon group, so an enemy that is
// hit in one frame is dealt with in the next. Among the record systems the flush comes last, after
// the text, glow, sound and damage numbers have had their turn. Perception, steering and movement
// are groups of their own, which lets a caller update them one by one without the rest of the
// frame.
void InstallSystems(World& world) {
    world.Install<Initialization, Simulation, Presentation>();
}

}  // namespace Ember
