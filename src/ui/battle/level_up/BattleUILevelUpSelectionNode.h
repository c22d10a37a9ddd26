#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/Offers.h"

namespace Ember::Game::UINS {

/// One card of the level-up window.
class BattleUILevelUpSelectionNode : public View {
public:
    /// What the gift edition asks for its fourth card.
    static constexpr unsigned diamondPrice = 10;

    /// Fills it, without an advert mark or a price.
    void SetupData(const OfferCard& offered);
    const OfferCard& Offered() const { return card; }
    void SetAd(bool isAd) { adImg->SetActive(isAd); }
    void SetISAfricaDimond(bool africaIsDimonds);

    std::function<void()> onClick;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetGold();
    void SetItem(const ItemData& item);
    void ShowStars();

    OfferCard card;

    Handle<Button> selectButton;
    Handle<Image> bgImg;
    Handle<Image> frameImg;
    Handle<Image> icon;
    Handle<Label> nameText;
    Handle<Label> descriptionText;
    Handle<SceneObject> starParent;
    std::vector<Handle<Image>> stars;
    Handle<SceneObject> newMark;
    Handle<SceneObject> luckImg;
    Handle<SceneObject> adImg;
    Handle<SceneObject> dimondsObj;
    Handle<Label> dimondsNumberTxt;
};

}  // namespace Ember::Game::UINS
