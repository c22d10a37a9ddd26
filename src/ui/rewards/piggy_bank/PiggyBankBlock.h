#pragma once

#include "engine/ui/Label.h"
#include "ui/common/AdvertButton.h"

namespace Ember::Game::UINS {

/// The piggy bank, how full it is, and the two adverts that break it.
class PiggyBankBlock : public View {
public:
    void SetData();
    void ReportShown();
    void ReportClosed();

    Node Layout() override;

protected:
    void Awake() override;

private:
    /// The advert pays `times` the capacity.
    void OnBreakBtn(AdvertButton& advert, int times, int rainMultiplier);

    Handle<Image> piggyImg;
    Handle<SceneObject> fullLight;
    Handle<Image> dimondsPro;
    Handle<Label> savedTxt;
    Handle<Label> maxDimondNumber;
    Handle<AdvertButton> nomalBuyBtn, upBuy;
    Handle<Label> nomalNumberPrice, upNumberPrice;
};

}  // namespace Ember::Game::UINS
