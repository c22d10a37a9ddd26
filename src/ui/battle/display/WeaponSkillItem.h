#pragma once

#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/OwnedItems.h"

namespace Ember::Game {
struct BuffData;
}

namespace Ember::Game::UINS {

/// A slot with an icon and a level: `Make<WeaponSkillItem>(110.f)`.
class WeaponSkillItem : public View {
public:
    enum class Rank { NoData = -1, Empty = 0, Weapon = 1, Gold = 2, Skill = 10, Buff = 30 };

    explicit WeaponSkillItem(float size = 120) : size(size) {}

    /// `isInit` leaves the level out. The last level of an item or a power-up is written in gold.
    void SetData(const ItemData& data, int level, bool isInit);
    void SetData(const PropertyData& data, int level);
    void SetData(const BuffData& data, int value);
    /// A slot that may yet be filled.
    void SetNull() { Clear(Rank::Empty); }
    /// A slot that says there was nothing.
    void SetEndNoData() { Clear(Rank::NoData); }

    void SetBgColor(Rank rank);
    void SetNumberColor(bool ismax);

    Node Layout() override;

private:
    void Fill(Rank rank, const Sprite* icon, int number, bool ismax);
    void Clear(Rank rank);

    float size;
    Handle<Image> bgImg;
    Handle<Image> iconImg;
    Handle<Label> numberTxt;
    Handle<Image> nullImg;
};

/// The slots of the items held, six to a line and never fewer than six.
class ItemRow : public View {
public:
    static constexpr int slotsInLine = 6;

    ItemRow(float slotSize, float gap) : slotSize(slotSize), gap(gap) {}

    /// Those that belong in this row and are not hidden.
    void Show(const OwnedItems& items, FunctionRef<bool(const ItemData&)> belongs);

    Node Layout() override;

    std::vector<Handle<WeaponSkillItem>> slots;

private:
    float slotSize;
    float gap;
};

}  // namespace Ember::Game::UINS
