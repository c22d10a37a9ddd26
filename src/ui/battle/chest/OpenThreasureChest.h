#pragma once

#include <memory>
#include <vector>

#include "core/panels/UIBase.h"
#include "progression/RunChests.h"
#include "ui/common/CareItem.h"

namespace Ember::Game::UINS {

class AdvertButton;

/// A chest picked up in a run. It drops in, may be raised a rank for an advert, and opens into cards.
class OpenThreasureChest : public UIBase {
public:
    void Open(ShowType type, bool isLast) override;
    void Close() override;
    void CloseEvent() override { Close(); }
    /// Counts down the advert's offer, after which the chest can be opened as it is.
    void ReduceTime(float timeDeltatime);

    // The gift edition's upgrades. No control leads to them.

    void OnAfricaDiamondBtn();
    void OnAfricaAdBtn();

    Node Layout() override;

protected:
    void Awake() override;

private:
    /// Of the panel's animator.
    enum Layer { chestLayer, hintLayer, sparkLayer, cardLayer, closingLayer, layerCount };

    void ShowRank();
    void OfferToOpen();
    void BoxUpLevel(bool isMax);
    Routine Upgrade();
    Routine GlowTo(float target);
    void OnOpenBtn();
    void OnDoneBtn();

    // The clips' events
    void TreasureShowTabAndAdEvent();
    void OpenChestShowRewardEvent();
    void OpenChestEndEvent();
    void CardShowEnd();

    /// The name of a clip that there is one of for each rank: "ShowCard" gives "ShowCardThree" for silver.
    static std::string CardClip(std::string_view stem, ChestRank rank);
    Node ClosedChest();
    Node OpenedChest();
    Node::Step ChestClips();
    Node::Step CardClips(ChestRank rank);

    ChestRank chestRank = ChestRank::Copper;
    float adTime = 0;  ///< Seconds for which the advert stays on offer.

    Handle<Label> titleTxt;
    Handle<SceneObject> closeGroup;
    Handle<Image> chestImg;
    Handle<Image> raysImg;
    Handle<Label> desTxt;
    Handle<SceneObject> upgradeGroup;
    Handle<AdvertButton> adBtn;
    Handle<Label> adTimeTxt;
    Handle<Button> openBtn;
    Handle<SceneObject> openGroup;
    Handle<Image> openChestImg;
    std::vector<Handle<CareItem>> carItemArray;
    Handle<Button> doneBtn;
};

}  // namespace Ember::Game::UINS
