/*
 * Turns the state of a run into what the screen shows, and decides when its clock ends it. Awake
 * settles the map and prepares the systems, OnEnable subscribes to chests and diamonds, and Start
 * draws the first time. After that the Change methods take the current figures, and several
 * compare them with those kept here to redraw or animate on a difference. ChangeTime also settles
 * isFail before it asks for the closing window. The month cards are read in Awake and choose the
 * health bar that later calls draw to.
 */
#include "ui/battle/BattleUIManager.h"

#include <algorithm>
#include <utility>

#include "battle/enemies/EnemySpawnSystem.h"
#include "battle/hero/PlayerControllerSystem.h"
#include "battle/hero_weapons/WeaponRootSystem.h"
#include "battle/pickups/OrbGenerateSystems.h"
#include "battle/pickups/PickupUpkeepSystems.h"
#include "battle/run/CleanUp.h"
#include "battle/run/GameplayManager.h"
#include "battle/run/GameplaySystem.h"
#include "core/common/GameCommon.h"
#include "core/common/SceneKeys.h"
#include "core/data/GameDataSystem.h"
#include "core/events/EventManager.h"
#include "core/panels/UIExtention.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/MonthCardHelper.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/battle/display/ActiveSkill.h"
#include "ui/battle/display/WeaponSkillItem.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/battle/guide/GuidePanel.h"
#include "ui/common/Theme.h"
#include "ui/launch/ChangeLoadingPanel.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;

/// A bar that is not empty shows at least this much, so that it reads as a bar.
constexpr float leastFill = 0.04f;
constexpr float agentCardSeconds = 30;
constexpr float doubleSpeed = 2;
/// The clock turns red and beats for this many last seconds.
constexpr int closingSeconds = 10;

template <class T>
T& SystemOf() {
    return World::Default()->GetSystem<T>();
}

bool IsChest(int dropId) {
    const DropData* drop = GameData().TryGetCollectionData(dropId);
    return drop && drop->dropType == DropType::Chest;
}

}  // namespace

void BattleUIManager::Awake() {
    instance = this;
    status = PanelStatus::Show;
    UIExtention::AddListenler(pauseBtn, [this] { OnPauseBtn(); });
    UIExtention::AddListenler(
        speedBtn, [this] { OnSpeedBtn(); }, ButtonSound::Nono);
    UIExtention::AddListenler(
        absourbBtn, [this] { OpenAfricalAbsourbPanle(); }, ButtonSound::Nono);
    joystick->onMove.Connect(*this, [] { GameGuideManager::Instance().CompolentFightGuide(); });

    PrepareRun();
    // Until the run reports its items and its boss, the rows are drawn empty and the boss bar is
    // hidden.
    RefreshTopbuff({});
    SetSkill();
    SetBoss(false, 0, 0);
    ApplyMonthCards();
    ApplySpeed();
}

// Settles the map first, since the lines below and later ChangeTime read it without a check. With
// none chosen, the guide map is used, and it must exist.
void BattleUIManager::PrepareRun() {
    if (!TemporaryValue::MapData) {
        TemporaryValue::MapData = GameData().GetGuideMap();
        Require(TemporaryValue::MapData, "the design data has a map");
        Log::Info("新手引导地图:{},{}", TemporaryValue::MapData->name, TemporaryValue::MapData->invisible);
    }
    const MapData& map = *TemporaryValue::MapData;
    rewardSpawnDuration = EnemySpawnerData::Load(map.enemySpawnerData)->rewardSpawnDuration;
    AudioManager::StartPlaylist(map.musicPlayList);
    SystemOf<PlayerControllerSystem>().initDir = false;
    SystemOf<EnemySpawnSystem>().Init();
    SystemOf<BattleUIUpdateSystem>().DropEquip.clear();
}

void BattleUIManager::ApplyMonthCards() {
    using MonthCardHelper::IsBuyMonthCard;
    // This one card brings both benefits, so either flag may be set without its own card.
    const bool both = IsBuyMonthCard(MonthCardType::NewSpeedAgentCard);
    isHaveAgentMonthCard = both || IsBuyMonthCard(MonthCardType::AgentCar);
    isHaveSpeedMonthCard = both || IsBuyMonthCard(MonthCardType::SpeedCar);
    playerHpBarCanvas->SetActive(!isHaveAgentMonthCard);
    playerAgentHpBarCanvas->SetActive(isHaveAgentMonthCard);
    speedBtn->SetActive(isHaveSpeedMonthCard);
}

void BattleUIManager::OnEnable() {
    EventManager::AddEvent<Vec3>(EventType::AddBoxArrow, *this, [this](const Vec3& point) { AddBoxArrowEvent(point); });
    EventManager::AddEvent(EventType::RefreshMainDimond, *this, [this] { RefreshDimonds(); });
    SystemOf<DropOrbGenerateSystem>().onDropCreated.Connect(*this,
                                                            [this](int id, Vec2 pos) { AddArrowGuide(id, pos); });
    SystemOf<DropOrbDestructionSystem>().onDropCollected.Connect(
        *this, [this](int id, Vec2 pos) { RemoveArrowGuide(id, pos); });
}

void BattleUIManager::OnDisable() {
    EventManager::RemoveEvent(EventType::AddBoxArrow, *this);
    EventManager::RemoveEvent(EventType::RefreshMainDimond, *this);
    // Without a world there are no systems to disconnect from, and SystemOf would go through a
    // null pointer.
    if (!World::Default()) return;
    SystemOf<DropOrbGenerateSystem>().onDropCreated.Disconnect(*this);
    SystemOf<DropOrbDestructionSystem>().onDropCollected.Disconnect(*this);
}

void BattleUIManager::Start() {
    ChangeTime(0);
    dimondObj->SetActive(isHaveDimond);
    RefreshDimonds();
    if (!GameGuideManager::PassFightGuide()) StartCoroutine(OpenGuideOnceHeroIsDrawn());
}

Routine BattleUIManager::OpenGuideOnceHeroIsDrawn() {
    // currentHp stays 0 until ChangePlayerHP reports a hero with health, so that is the sign
    // waited for.
    co_await WaitUntil([this] { return currentHp > 0; });
    // A player who is moving already would never get rid of it.
    if (!GameGuideManager::PassFightGuide()) guidePanel->Open();
}

void BattleUIManager::StartGame() {
    GameGuideManager::Instance().StartFightGuide();
}

// Keeps a pointer to the talent, which must therefore outlive its use here. The items are set
// before StartGame because StartingItems hands them to the run.
void BattleUIManager::StartWith(const TalentData& talent) {
    selectTalent = &talent;
    chooseItemnData = {talent.weapon, talent.passiveSkill};
    GameplayManager::instance->StartGame();
}

void BattleUIManager::QuitToMainMenu() {
    SystemOf<GameplaySystem>().ResumeGame();
    GameExtension::CleanUpGames();
    ChangeLoadingPanel::Instance->OpenPanel([] { Scenes::LoadAsync(SceneKeys::hall); });
}

void BattleUIManager::ChangeTime(int passSeconds) {
    const auto& spawner = SystemOf<EnemySpawnSystem>();
    // The super boss's death takes precedence over the map's play time. With a reward time of 20
    // seconds, 20 passed draws 00:00 and 21 ends the run as won. SurvivalTime is not touched on
    // this path.
    if (spawner.SuperBossIsDie) {
        isFail = false;
        return passSeconds > rewardSpawnDuration ? ShowDieWindow() : DrawTime(rewardSpawnDuration - passSeconds);
    }

    const float playTime = TemporaryValue::MapData->playTime;
    if (playTime > 0 && static_cast<float>(passSeconds) > playTime) {
        // Out of time, the run counts as lost if isHaveSuperBoss is set, since that boss is not
        // dead here, and as won otherwise.
        isFail = spawner.isHaveSuperBoss;
        return ShowDieWindow();
    }
    if (passSeconds < 0) return DrawTime(0);
    SurvivalTime = passSeconds;
    // A map with no play time counts up instead. With 300 seconds, 290 passed draws 00:10.
    DrawTime(playTime > 0 ? static_cast<int>(playTime) - passSeconds : passSeconds);
}

void BattleUIManager::DrawTime(int seconds) {
    // lastTimeInSeconds starts at -1, so the first value gets drawn. A value of 125 reads 02:05.
    const int before = std::exchange(lastTimeInSeconds, seconds);
    if (seconds == before) return;
    timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    // Needs a falling clock: a run that counts up stays cream through its first 10 seconds, and so
    // does the first value drawn.
    const bool closing = seconds < before && seconds <= closingSeconds;
    timeText->color = closing ? Theme::Palette::red : Theme::Palette::cream;
    if (closing) timeText->Owner().Get<Animator>()->Play("Punch");
}

void BattleUIManager::ChangeGolds(float gold) {
    // The fraction is cut off, so a rise from 12.2 to 12.9 redraws nothing. A fall redraws without
    // the punch.
    const int before = std::exchange(Gold, static_cast<int>(gold));
    if (Gold == before) return;
    goldTxt->SetNumber(Gold);
    if (Gold > before) goldTxt->Owner().GetInParents<Animator>()->Play("Punch");
}

void BattleUIManager::ChangeKills(uint64_t kills) {
    if (std::exchange(skillNumber, kills) != kills) killTxt->SetNumber(static_cast<long long>(kills));
}

void BattleUIManager::ChangeExp(uint64_t current, uint64_t max, int level) {
    if (std::exchange(lastLevel, level) != level) expLevelText->SetText(fmt::format("LV.{}", level));
    // Both at 0 leave the bar as it is, while a max of 0 with some experience fills it. 1 of 100
    // draws 0.04, not 0.01.
    if (current == 0 && max == 0) return;
    expBar->fillAmount =
        max == 0 ? 1 : std::clamp(static_cast<float>(current) / static_cast<float>(max), leastFill, 1.f);
}

void BattleUIManager::ChangePlayerHP(bool exists, float hp, float maxHp) {
    (isHaveAgentMonthCard ? playerAgentHpBarCanvas : playerHpBarCanvas)->alpha = exists ? 1 : 0;
    (isHaveAgentMonthCard ? playerAgentHpBar : playerHpBar)->fillAmount =
        maxHp > 0 ? std::clamp(hp / maxHp, 0.f, 1.f) : 0;
    // Compares with the health of the last call, so currentHp must be stored after this. Healing
    // plays nothing.
    if (exists && hp < currentHp) anim->Play("Hurt");
    currentHp = hp;
}

bool BattleUIManager::ChangePlayerAgent(float dt) {
    if (!isHaveAgentMonthCard) return false;
    // Adds up the frame times; past 30 seconds it starts again from 0 and drops the excess. The
    // bar is filled after the reset, so it is empty on the call that returns true.
    agentCardPro += dt;
    const bool due = agentCardPro > agentCardSeconds;
    if (due) agentCardPro = 0;
    playerAeentBar->fillAmount = agentCardPro / agentCardSeconds;
    return due;
}

void BattleUIManager::SetBoss(bool show, double hp, double max) {
    constexpr double leastMax = 0.01;
    bossObj->SetActive(show);
    // Guards the division. Awake passes 0 for both, which leaves the fill untouched.
    if (max > leastMax) bossBar->fillAmount = std::max(static_cast<float>(hp / max), leastFill);
}

void BattleUIManager::RefreshDimonds() {
    dimondTxt->SetNumber(PlayerData().diamonds);
}

void BattleUIManager::RefreshTopbuff(const OwnedItems& buffList) {
    weaponParent->Show(buffList, [](const ItemData& item) { return item.isWeapon; });
    skillParent->Show(buffList, [](const ItemData& item) { return !item.isWeapon; });
}

void BattleUIManager::SetSkill() {
    const auto& skills = TemporaryValue::ActiveItemDatas;
    for (size_t i = 0; i < skillList.size(); ++i) {
        // Slots beyond the active skills are hidden, but every slot's cooldown goes back to 0.
        skillList[i]->SetActive(i < skills.size());
        if (i < skills.size()) skillList[i]->SetData(*skills[i]);
        skillList[i]->SetFloat(0);
    }
}

void BattleUIManager::SetSkillPro() {
    const auto& held = SystemOf<WeaponRootSystem>().WeaponActiveDic;
    for (const Handle<ActiveSkill>& skill : skillList) {
        if (!skill->IsRunning()) continue;
        // A chest may have raised the skill since its icon was set, and each level has an id of its own.
        const OwnedItem* owned = SystemOf<GameplaySystem>().HasSameRootItem(GameData().TryGetItemData(skill->skillId));
        // The id of the held item with the same root is looked up, or the icon's own id when there
        // is none.
        const auto found = held.find(owned ? owned->item->internalID : skill->skillId);
        // A skill whose weapon is not found keeps the cooldown last drawn. Otherwise 2 of 8
        // seconds remaining draws 0.25.
        if (found == held.end() || !found->second) continue;
        const auto& weapon = *found->second;
        skill->SetFloat(weapon.reloadTime > 0 ? weapon.remainReloadTime / weapon.reloadTime : 0);
    }
}

void BattleUIManager::AddArrowGuide(int id, Vec2 pos) {
    if (IsChest(id)) AddBoxArrowEvent(Vec3(pos, 0));
}

void BattleUIManager::RemoveArrowGuide(int id, Vec2 pos) {
    if (IsChest(id)) RemoveBoxArrowEvent(Vec3(pos, 0));
}

void BattleUIManager::RemoveBoxArrowEvent(const Vec3& point) {
    // Takes out one entry at most, so when two chests lie at the same point, collecting one leaves
    // the other's entry. The point must equal the one that was added.
    if (const auto found = std::ranges::find(posList, point); found != posList.end()) posList.erase(found);
}

void BattleUIManager::OnSpeedBtn() {
    PlayerData().isOpenSpeed = !PlayerData().isOpenSpeed;
    ApplySpeed();
    SaveNS::SaveManager::Instance().SaveData();
}

// Awake calls this too, so the choice saved by OnSpeedBtn carries over to the next run. The button
// is greyed at normal speed.
void BattleUIManager::ApplySpeed() {
    const bool fast = PlayerData().isOpenSpeed;
    GameCommon::MutiplyGameSpeed(fast ? doubleSpeed : 1);
    Theme::ShowGreyed(speedBtn->Owner(), !fast);
}

void BattleUIManager::SetAudioSource(int pauseCount) {
    audioPause = pauseCount;
    // The saved volume is a percentage: 70 gives 0.7.
    SetAduioSouceVolume(audioPause != 0 ? 0 : static_cast<float>(PlayerData().soundVolume) / 100);
}

void BattleUIManager::SetAduioSouceVolume(float volume) {
    // Handles whose source is gone are dropped first, since the loop below goes through each one
    // without a check.
    std::erase_if(audioList, [](const Handle<AudioSource>& source) { return !source; });
    for (const Handle<AudioSource>& source : audioList) source->SetVolume(volume);
}

}  // namespace Ember::Game::UINS
