#pragma once

#include <functional>

#include "core/data/DesignRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The card of one thing out of a chest, in a run or in the hall.
class CareItem : public View {
public:
    static constexpr Vec2 size{310, 400};

    /// A level of an item; without one, `gold` gold or diamonds.
    void SetData(const ItemData* itemData, bool isGold, int gold, bool isNew);
    /// Pieces of equipment. The frame tells how rare that number is.
    void SetData(const EquipData& equipData, int number);

    /// A card that is not equipment was tapped.
    std::function<void(const ItemData* itemData, bool isGold)> onInspect;

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBgBtn();
    void ShowDescription(bool shown);

    const ItemData* itemData = nullptr;
    bool isGold = false;
    bool isEquip = false;

    Handle<Button> bgImg;
    Handle<Image> frameImg;
    Handle<Image> iconImg;
    Handle<Label> titleTxt;
    Handle<Label> desTxt;
    Handle<Label> lvTxt;
    Handle<SceneObject> newTxt;
};

/// The sprite of the slot for a weapon or a passive item, and for currency when there is none.
std::string_view ItemFrame(const ItemData* item);

}  // namespace Ember::Game::UINS
