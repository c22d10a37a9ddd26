#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// A star that whirls down onto a level's pip and flashes there.
class PowerUpActionItem : public View {
public:
    /// `endAction` runs once: as the star lands, or earlier if the pip is scrolled away from under it.
    void Play(RectTransform& target, std::function<void()> endAction);

    Node Layout() override;

protected:
    void LateUpdate() override;
    void OnDisable() override { flight.Kill(); }

private:
    void Land();

    Handle<RectTransform> pip;
    Vec2 pos{0};  ///< Where the pip was at the start, on the canvas.
    std::function<void()> onLanded;
    TweenHandle flight;

    Handle<Image> greeImg;
    Handle<Image> whiteImg;
};

/// Plays any number of those at once, over the list.
class PowerUpAction : public View {
public:
    static inline Handle<PowerUpAction> Instance;

    void PlayUp(RectTransform& target, std::function<void()> endAction);

    Node Layout() override { return Box(); }

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

private:
    std::vector<Handle<PowerUpActionItem>> powerUpActionItems;
};

}  // namespace Ember::Game::UINS
