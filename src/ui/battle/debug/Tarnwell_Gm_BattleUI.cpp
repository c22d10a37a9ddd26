/*
 * Lists the root weapons and passive items in two columns and gives the player the one that is
 * pressed. The panel refills its pooled cells each time the grid opens, and a cell does the
 * granting itself through GameplaySystem, then closes the grid through the panel's Instance.
 */
#include "ui/battle/debug/Tarnwell_Gm_BattleUI.h"

#include "battle/run/GameplaySystem.h"
#include "core/data/GameDataSystem.h"
#include "core/panels/ItemPool.h"
#include "core/panels/UIExtention.h"
#include "localization/Strings.h"
#include "progression/Offers.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"
#include "ui/common/Palette.h"
#include "ui/common/panels/GetRewardPanel.h"

namespace Ember::Game::UINS {
namespace {

void Fill(std::vector<Handle<TarnwellGmItem>>& cells, SceneObject& parent, const RecordList<ItemData>& items) {
    UIHelper::SetPool(cells, items.size(), parent, Make<TarnwellGmItem>());
    for (size_t i = 0; i < items.size(); ++i) cells[i]->SetData(*items[i]);
}

}  // namespace

void Tarnwell_Gm_BattleUI::Awake() {
    // Cells reach the panel through this when they are pressed, so it must be set before then.
    Instance = this;
    levelBtn->SetActive(false);
    hpBtn->SetActive(false);
    UIExtention::AddListenler(levelBtn, [this] { OnLevelBtn(); });
    UIExtention::AddListenler(hpBtn, [this] { OnHpBtn(); });
    UIExtention::AddListenler(
        closeBtn, [this] { CloseGrid(); }, ButtonSound::CancalClose);
}

void Tarnwell_Gm_BattleUI::OnLevelBtn() {
    // The cells get root items whatever the player holds, so they don't show the level that a
    // press would give.
    gmPanle->SetActive(true);
    Fill(weaponItemList, *scollWeaponParent, GameData().GetAllRootWeaponItemData());
    Fill(skillItemList, *scolllSkillParent, GameData().GetAllRootSkillItemData());
    BattleUIManager& display = *BattleUIManager::instance;
    display.ChangeExp(100, 200, display.lastLevel + 1);
}

void Tarnwell_Gm_BattleUI::OnHpBtn() {
    isLockHp = !isLockHp;
    ShowTip(Strings::Get(isLockHp ? "Debug_InvincibleOn" : "Debug_InvincibleOff"));
}

void TarnwellGmItem::Awake() {
    UIExtention::AddListenler(btn, [this] { OnBtn(); });
}

void TarnwellGmItem::SetData(const ItemData& root) {
    // Only the address is kept, so the record must outlive the cell.
    itemData = &root;
    icon->sprite = root.sprite;
    name->SetText(root.GetName());
    btn->targetImage->SetSprite(root.isWeapon ? Theme::Face::teal : Theme::Face::rose);
}

// An item not yet held is added at its root; a held one is swapped for its nextItem.
void TarnwellGmItem::OnBtn() {
    auto& gameplay = World::Default()->GetSystem<GameplaySystem>();
    const bool isWeapon = itemData->isWeapon;
    const OwnedItems ofItsKind = isWeapon ? gameplay.GetAddWeaponItem() : gameplay.GetAddSkillItem();
    const OwnedItem* held = FindOwned(ofItsKind, itemData->internalID);
    // Full slots stop only a new item, because an upgrade takes the place of the level it
    // replaces.
    if (!held && ofItsKind.size() >= itemSlots)
        return ShowTip(Strings::Get(isWeapon ? "Debug_WeaponsFull" : "Debug_SkillsFull"));
    // No nextItem means that the held level is the last.
    if (held && !held->item->nextItem)
        return ShowTip(Strings::Get(isWeapon ? "Debug_WeaponMaxed" : "Debug_SkillMaxed"));

    // The old level goes first, so the two are never held together.
    if (held) gameplay.RemoveItem(held->item);
    gameplay.AddItem(held ? held->item->nextItem : itemData);
    SetActive(false);
    BattleUIUpdateSystem::Get().SetPlayerIgnoreCD(BattleUIUpdateSystem::windowImmunity);
    Tarnwell_Gm_BattleUI::Instance->CloseGrid();
}

}  // namespace Ember::Game::UINS
