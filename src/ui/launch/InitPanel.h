#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Ember::Game::SaveNS {

/// The splash.
class InitPanel : public View {
public:
    static inline Handle<InitPanel> Instance;

    /// Plays the splash and lasts as long as it does.
    Routine WaitComplate();
    void PlayInitAnim() { anim->Play("OpenInit"); }

    Node Layout() override;

protected:
    void Awake() override;

private:
    Handle<Animator> anim;
    Handle<Image> quibLogoImg;
    Handle<Image> ageImg;
};

}  // namespace Ember::Game::SaveNS
