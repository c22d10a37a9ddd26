/*
 * Sets up a battle from its scene settings and passes the run's controls on to `GameplaySystem`.
 * `Load` reads the settings, `Awake` prepares the text colours, and `Start` builds the grid,
 * publishes the manager as `instance` and tells the display. The run itself begins in `StartGame`,
 * either straight from `Start` when `startDefault` is set or by a later call. Starting picks the
 * role, saves that choice, and gathers the starting items and the horse.
 */
#include "battle/run/GameplayManager.h"

#include <algorithm>

#include <glm/gtc/color_space.hpp>

#include "battle/flock/Shoalgrid.h"
#include "battle/run/GameplaySystem.h"
#include "battle/run/IBattleDisplay.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "engine/assets/DataNode.h"

namespace Ember {
namespace {

using Game::RoleData;

// Requires the default world to exist and to hold the system; the calls below rely on it without
// checking.
GameplaySystem& Gameplay() {
    return World::Default()->GetSystem<GameplaySystem>();
}

/// The role last chosen, else the default one, else null.
const RoleData* RoleToPlay() {
    const auto& roles = Game::GameData().GetAllRoleDatas();
    auto role = std::ranges::find(roles, Game::SaveNS::PlayerData().useRole, &RoleData::internalID);
    if (role == roles.end()) role = std::ranges::find_if(roles, &RoleData::defaultRole);
    return role == roles.end() ? nullptr : *role;
}

}  // namespace

void GameplayManager::Load(const DataNode& settings) {
    SkillDataContainer::Load(settings);
    settings.Read("cellSize", cellSize);
    settings.Read("expOrb", expOrb);
    settings.Read("maxOrbOnScreen", maxOrbOnScreen);
    settings.Read("orbDropChance", orbDropChance);
    settings.Read("damagePerTouch", damagePerTouch);
    settings.Read("damageRange", damageRange);
    settings.Read("startDefault", startDefault);
    settings.Read("playerAssets", playerAssets);
    settings.Read("horseList", horseList);
    settings.Read("damageTextColors", damageTextColors);
}

void GameplayManager::Awake() {
    // Encodes the colours in place and leaves alpha alone. It must run once for each load, since a
    // second pass would encode them again and brighten them.
    for (Color& color : damageTextColors) {
        const Vec3 encoded = glm::convertLinearToSRGB(Vec3(color.r, color.g, color.b));
        color = {encoded.r, encoded.g, encoded.b, color.a};
    }
}

void GameplayManager::Start() {
    CreateShoalgrid();
    // From here on the orb systems can read the orb's name and the cap from this manager.
    instance = this;
    // The display starts before the run does, because `StartGame` asks it for the starting items.
    if (IBattleDisplay* display = IBattleDisplay::Current()) display->StartGame();
    if (startDefault) StartGame();
}

void GameplayManager::CreateShoalgrid() {
    // Created inactive and switched on last, so that the grid finds its dimensions and cell size
    // already set when it becomes active.
    shoalgrid = SceneObject::Create("[SHOALGRID]", SceneObject::Initially::Inactive);
    auto& space = shoalgrid->Add<Pelagon::Shoalgrid::Shoalgrid>();
    space.dimensions_x = space.dimensions_y = 30;
    space.dimensions_z = 0;
    space.cellSize = cellSize;
    space.wrapEdges = true;
    space.sleepChance = 0.25f;
    space.maxCellCapacity = 30;
    space.capCellCapacity = true;
    shoalgrid->SetActive(true);
}

void GameplayManager::StartGame() {
    // Stays 0 when there is no role at all, so `playerAssets` needs at least one entry even then.
    size_t heroIndex = 0;
    if (const RoleData* role = RoleToPlay()) {
        // Writes back the role actually used: if the saved id matched none and the default stepped
        // in, the default becomes the saved choice.
        Game::SaveNS::PlayerData().useRole = role->internalID;
        Game::SaveNS::SaveManager::Instance().SaveData();
        heroIndex = static_cast<size_t>(role->playerPrefabeIndex);
    }
    const IBattleDisplay* display = IBattleDisplay::Current();
    const auto startingItems = display ? display->StartingItems() : std::vector<const Game::ItemData*>();
    // Without a display the run starts with no items, and with an empty `horseList` it gets a
    // default-constructed horse. `at` checks the index that came from the role's record.
    Gameplay().StartGame(*this, playerAssets.at(heroIndex), startingItems,
                         horseList.empty() ? hourseStruct() : horseList.front());
}

void GameplayManager::PauseGame() {
    Gameplay().PauseGame();
}

void GameplayManager::ResumeGame() {
    Gameplay().ResumeGame();
}

void GameplayManager::StopGame() {
    Gameplay().StopGame();
}

void GameplayManager::BetterWeapon() {
    Gameplay().AddItem(defaultWeapon);
}

}  // namespace Ember
