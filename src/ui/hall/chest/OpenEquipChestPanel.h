#pragma once

#include <vector>

#include "core/panels/UIBase.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/EquipChests.h"

namespace Ember::Game::UINS {

class CareItem;

/// Reveals what an equipment chest held, then offers to open those that the player still holds, one after another.
class OpenEquipChestPanel : public UIBase {
public:
    /// Opens the panel on a chest that the caller has rolled and credited. One from the shop returns there.
    void OverOpen(const RolledChest& equipList, bool isShoppanel);

    void CloseEvent() override;
    Node Layout() override;

protected:
    void Awake() override;

private:
    enum Layer { panelLayer, chestLayer, cardLayer };

    void SetData(const RolledChest& equipList);
    void HideChestAndCards();
    void RefreshDoneAndOpenNextBtn();
    /// Shows the button for the next chest, or else the one that ends the reveal.
    void OfferNext(bool offered);
    void PlayCards(std::string_view verb);
    bool IsGold() const { return rewardNumber == UIHelper::DrawsOf(EquipChest::Gold); }

    void OnShowRewardBtn();
    void OnNextBtn();
    void OnDoneBtn();

    // The clips' events
    void ShowBoxEvent();
    void ShowChestEvent();
    void ChestChangeEvent();
    void ShowCardObjEvent();
    void ShowCardEvent();
    void CardKeepEvent();

    Node Chest();
    Tween ChestShowClip();
    Node::Step CardClips(const std::string& suffix, int cards);

    int rewardNumber = 0;
    int OpenBoxPro = 0;  ///< Chests shown in this reveal, the present one included.
    bool isShoppanel = false;

    Handle<Animator> anim;
    Handle<Label> tilteTxt, desTxt, openProTxt;
    Handle<SceneObject> boxObj, cardObj;
    Handle<Image> boxIcon;
    std::vector<Handle<CareItem>> cardArray;
    Handle<Button> showRewardBtn, openNexBoxBtn, DoneBtn;
};

}  // namespace Ember::Game::UINS
