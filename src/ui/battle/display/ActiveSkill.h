#pragma once

#include "core/data/DesignRecord.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// An active skill's icon under the shadow of its cooldown.
class ActiveSkill : public View {
public:
    int skillId = 0;

    void SetData(const ItemData& itemData);
    /// The share of the cooldown that is left. The icon flashes as that runs out.
    void SetFloat(float pro);

    Node Layout() override;

private:
    Handle<Animator> anim;
    Handle<Image> icon;
    Handle<Image> proImg;
};

}  // namespace Ember::Game::UINS
