#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/enemies/EnemySpawnerData.h"
#include "battle/run/IBattleDisplay.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "progression/Offers.h"

namespace Ember {
class AudioSource;
class Joystick;
}  // namespace Ember

namespace Ember::Game::UINS {

class ActiveSkill;
class GuidePanel;
class ItemRow;
class ThreasureChestArrow;
class TipPanel;
class WarningTipPanel;

/// The heads-up display of a run. It keeps the run's figures, ends the run, and is the one place that opens the
/// battle's panels, which are its siblings. `BattleUIUpdateSystem` feeds it every frame.
class BattleUIManager : public UIBase, public IBattleDisplay {
public:
    static inline Handle<BattleUIManager> instance;
    /// Of its object. The back key pauses the run when it finds nothing open above this one.
    static constexpr const char* objectName = "BattleMain";

    // How the run went

    const TalentData* selectTalent = nullptr;
    std::vector<const ItemData*> chooseItemnData;  ///< The starting items.
    int Gold = 0;
    uint64_t skillNumber = 0;  ///< Kills.
    int SurvivalTime = 0;      ///< Seconds, up to the super boss's death.
    int lastLevel = -1;        ///< The level drawn.
    float currentHp = 0;
    bool isFail = true;            ///< Until the run is won.
    bool dieWindowIsOpen = false;  ///< The run has ended, for good.
    int freeRebornTime = 0;        ///< The gift edition's free revives.

    /// Starts the run with the talent's weapon and passive item.
    void StartWith(const TalentData& talent);
    /// Resumes once, ends what is left of the run and loads the hall behind the cover.
    void QuitToMainMenu();

    // The run's side

    void StartGame() override;
    std::vector<const ItemData*> StartingItems() const override { return chooseItemnData; }
    void RefreshTopbuff(const OwnedItems& buffList) override;
    void SetSkill() override;
    bool IsSettlementShown() const override;

    // Drawing

    /// Counts down, and ends the run when its time is up. After the super boss's death the seconds count from then.
    void ChangeTime(int passSeconds);
    void ChangeGolds(float gold);
    void ChangeKills(uint64_t kills);
    void ChangeExp(uint64_t current, uint64_t max, int level);
    void ChangePlayerHP(bool exists, float hp, float maxHp);
    /// True each time that the agent card is due to gather every orb.
    bool ChangePlayerAgent(float dt);
    void SetBoss(bool show, double hp, double max);
    /// The active skills' cooldowns.
    void SetSkillPro();
    void RefreshDimonds();

    // Chests on the ground

    std::vector<Vec3> posList;
    /// Both pass over a drop that is no chest.
    void AddArrowGuide(int id, Vec2 pos);
    void RemoveArrowGuide(int id, Vec2 pos);
    void AddBoxArrowEvent(const Vec3& point) { posList.push_back(point); }
    void RemoveBoxArrowEvent(const Vec3& point);
    void SetArrowGuide();

    // Panels

    /// The offer is dropped once the run has ended, and while the hero waits to be revived.
    void ShowLevelUpWindow(const Offer& offer);
    void CloseLevelUpWindow();
    void ShowChestPanel();
    void ChangeChestTime(float dt);
    void OpenChestCardDesPanel(const ItemData* item, bool isGold);
    /// Does nothing while the level-up window is up.
    void OpenResurrenctionPanel();
    void OpenReturnConfrimPanel();
    /// Ends the run, unless it has ended or the level-up window is up.
    void ShowDieWindow();
    bool IsDisplayingDieWindow() const;
    /// Brings the heads-up widgets back in its place, once.
    void CloseDieWindow();
    void ShowSettlementPanel();
    void ShowChooseWeaponPanel();
    void OnPauseBtn();
    void ShowSettingPanel();
    void OpenAfricalAbsourbPanle();
    void OpenWaringTipPanel(EnemySpawnerData::WarningType warningType);
    void OpenWaringTipPanel(EnemySpawnerData::SpecialType specialType);
    void ShowEquipTip(const EquipData& equip);

    // Sound

    /// The sources that `SetAudioSource` mutes.
    std::vector<Handle<AudioSource>> audioList;
    int AudioPause() const { return audioPause; }
    /// Stores the audio pause counter. While it is not 0 the sources are silent.
    void SetAudioSource(int pauseCount);

    /// Whether the diamonds held are shown.
    bool isHaveDimond = false;
    /// The heads-up widgets, which are hidden while a window fills the screen.
    Handle<SceneObject> mainBattlePart;
    Handle<Button> pauseBtn;
    Handle<Joystick> joystick;
    Handle<GuidePanel> guidePanel;

    Node Layout() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    /// The sibling of that class.
    template <class T>
    T& Sibling() const;

    void PrepareRun();
    void ApplyMonthCards();
    Routine OpenGuideOnceHeroIsDrawn();
    void DrawTime(int seconds);
    void OnSpeedBtn();
    void ApplySpeed();
    void SetAduioSouceVolume(float volume);

    Node TopBar();
    Node BossBar();
    Node HeroBars();
    Node ActiveSkills();

    int audioPause = 0;
    bool dieWindowIsClose = false;
    int lastTimeInSeconds = -1;  ///< The value on the clock.
    int rewardSpawnDuration = 0;
    bool isHaveAgentMonthCard = false;
    bool isHaveSpeedMonthCard = false;
    float agentCardPro = 0;  ///< Seconds since the agent card last gathered.

    Handle<Animator> anim;
    Handle<Label> timeText;
    Handle<Label> goldTxt;
    Handle<Label> killTxt;
    Handle<SceneObject> dimondObj;
    Handle<Label> dimondTxt;
    Handle<Image> expBar;
    Handle<Label> expLevelText;
    Handle<SceneObject> bossObj;
    Handle<Image> bossBar;
    Handle<CanvasGroup> playerHpBarCanvas;
    Handle<Image> playerHpBar;
    Handle<CanvasGroup> playerAgentHpBarCanvas;
    Handle<Image> playerAgentHpBar;
    Handle<Image> playerAeentBar;
    Handle<Button> speedBtn;
    Handle<Button> absourbBtn;  ///< The gift edition's; hidden in this one.
    Handle<ItemRow> weaponParent;
    Handle<ItemRow> skillParent;
    std::vector<Handle<ActiveSkill>> skillList;
    Handle<WarningTipPanel> warningTipPanel;
    Handle<TipPanel> tipPanel;
    Handle<ThreasureChestArrow> threasureChestArrow;
};

}  // namespace Ember::Game::UINS
