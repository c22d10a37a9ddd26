#pragma once

#include <vector>

#include "core/data/DesignRecord.h"
#include "core/data/RecordIndex.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// One power-up, named after its stat. Pressing it raises `EventType::PowerUpItem` with its index, which the cell of
/// that index answers with `EventType::PowerUpSelectInfo`.
class PowerUpItem : public View {
public:
    void SetData(const PropertyData& powerUp, int listIndex, bool selected);
    /// Celebrates the level just bought. Its pip, if it has one, stays dark until a star has landed on it.
    void SetAnimLevel();

    Node Layout() override;

protected:
    void Awake() override;

private:
    void OnBtnEvent(int chosen);
    bool HasPips() const;
    void SetLevel(int level);

    const PropertyData* data = nullptr;
    int index = 0;

    Handle<Button> btn;
    Handle<Image> icon;
    Handle<Label> nameTxt;
    Handle<SceneObject> levelImgObj;
    std::vector<Handle<Image>> levelImgArray;
    Handle<Label> levelTxt;
    Handle<Image> frameImg;
    Handle<Image> redPoint;
};

/// One row of the list.
class PowerUpVeItem : public View {
public:
    static constexpr int columns = 4;

    /// Shows its share of `powerUps`, and hides the cells that get none.
    void SetData(const RecordList<PropertyData>& powerUps, int row, int selectedIndex);

    Node Layout() override;

    std::vector<Handle<PowerUpItem>> powerUpItemArray;
};

}  // namespace Ember::Game::UINS
