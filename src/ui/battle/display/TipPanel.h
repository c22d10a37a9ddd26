#pragma once

#include "core/data/DesignRecord.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// Slides in for a moment to tell of an equipment piece that has dropped.
class TipPanel : public View {
public:
    void ShowEquipTip(const EquipData& equipData);

    Node Layout() override;

private:
    Handle<Animator> anim;
    Handle<Image> equipIcon;
    Handle<Label> equipNameTxt;
};

}  // namespace Ember::Game::UINS
