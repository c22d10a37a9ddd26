#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

/// Components that adapt a widget to the screen's shape, once, when they start.
namespace Ember::Game::UINS {

/// For a rectangle sized for a screen twice as high as it is wide. On a phone it gains what the screen has more.
class RectHeight : public Component {
public:
    /// It has been fitted to a phone.
    bool isRect = false;

protected:
    void Start() override;
};

/// Enlarges a background on a phone of more than 2160 pixels in height.
class BgRect : public Component {
protected:
    void Start() override;
};

/// Enlarges a background on a tablet of more than 1080 pixels in width.
class BgRectPad : public Component {
protected:
    void Start() override;
};

/// Makes its canvas keep the reference height on a tablet.
class UICanvasRect : public Component {
protected:
    void Start() override;
};

/// Shortens cards on a tablet.
class OldCardPad : public Component {
public:
    std::vector<Handle<RectTransform>> transforms;

protected:
    void Start() override;
};

}  // namespace Ember::Game::UINS
