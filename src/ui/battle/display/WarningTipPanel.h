#pragma once

#include "battle/enemies/EnemySpawnerData.h"
#include "core/panels/UIBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// The banner before a boss, a horde or a coin event. It stops no touches and closes by itself.
class WarningTipPanel : public UIBase {
public:
    using UIBase::Open;
    void Open(ShowType type, bool isLast) override;
    /// Either of these follows `Open`.
    void SetData(EnemySpawnerData::WarningType warningType);
    void SetData(EnemySpawnerData::SpecialType specialType);

    Node Layout() override;

private:
    void Announce(std::string_view icon, Color color);
    void WaringOpenEnd();
    Routine CloseAnim();
    void WaringCloseEndEvent() { Close(); }

    Handle<Animator> warningAnim;
    std::vector<Handle<Image>> warningImage;
    Handle<Label> WaringTxt;
};

}  // namespace Ember::Game::UINS
