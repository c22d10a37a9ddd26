#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "progression/EquipChests.h"
#include "ui/common/AdvertButton.h"

namespace Ember::Game::UINS {

/// A card of the shop's chest row. It refreshes itself once a second.
class ShopBox : public View {
public:
    /// The last is no chest: it pays diamonds for an advert.
    enum class BoxType { silverBox, goldBox, tenGoldBox };

    /// `dimondNumber` is what a chest costs, or what the advert pays.
    ShopBox(BoxType boxType, int dimondNumber) : boxType(boxType), DimondNumber(dimondNumber) {}

    void SetData();
    /// Tells analytics of the card's advert, if that is on offer.
    void ReportAdvert(BehaviourType type) const;
    /// "01:05", or above six minutes "00h06m".
    static std::string GetTimeSpan(int seconds);

    Node Layout() override;

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float refreshSeconds = 1;

    bool SellsChest() const { return boxType != BoxType::tenGoldBox; }
    EquipChest Chest() const { return boxType == BoxType::goldBox ? EquipChest::Gold : EquipChest::Silver; }

    void ShowQuota();
    void OnBuyBtn();
    void OpenBox(const RolledChest& rolled);
    void PlayVideoFinished();

    Node ChestCard();
    Node DiamondCard();

    BoxType boxType;
    int DimondNumber;
    float time = refreshSeconds;  ///< Until the next refresh.

    /// On the diamond card, this is the buy button.
    Handle<AdvertButton> adBtn;
    Handle<Button> buyBtn, desBtn;
    Handle<Label> adTxt, adHaveTime, priceText;
};

}  // namespace Ember::Game::UINS
