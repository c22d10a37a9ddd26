#pragma once

#include "core/data/HallRecords.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// One stat of the hero with its value and a bonus on top: `Make<HallAttributeItem>(stat).Size(300, 60)`.
class HallAttributeItem : public View {
public:
    explicit HallAttributeItem(RolePropertyType propertyType, bool isDesAttribute = false)
        : propertyType(propertyType), isDesAttribute(isDesAttribute) {}

    /// The stat's record, unless it is kept off the lists of attributes.
    static const PropertyData* RecordOf(RolePropertyType stat);

    /// Without a record the row hides. `numberMultiple` turns the two numbers of a percentage into per cent.
    void SetData(const PropertyData* data, float number, float skinNumber, float numberMultiple);

    Node Layout() override;

    const RolePropertyType propertyType;

private:
    bool isDesAttribute;  ///< One of the stats with long names.

    Handle<Image> attributeImg;
    Handle<Label> attributetxt;
    Handle<Label> attributeTxt;
    Handle<Label> atrributeSkinTxt;
};

}  // namespace Ember::Game::UINS
