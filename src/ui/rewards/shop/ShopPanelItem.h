#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/rewards/Shop.h"

namespace Ember::Game::UINS {

/// A card that exchanges diamonds for gold.
class ShopPanelItem : public View {
public:
    void SetData(const Shop::GoldOffer& newOffer, std::string_view icon);

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBybtn();

    Shop::GoldOffer offer{};

    Handle<Image> iconImg;
    Handle<Label> nameTxt, getNumberTxt, buyNumberTxt;
    Handle<Button> buyBtn;
};

/// The answer to a button whose price in diamonds the player cannot pay.
void RefuseForDiamonds(Button& button);

}  // namespace Ember::Game::UINS
