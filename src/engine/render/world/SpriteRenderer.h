#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/world/WorldRenderer.h"

namespace Ember {

/// Draws one frame of a sprite, centred on its object.
class SpriteRenderer : public WorldRenderer {
public:
    const Sprite* sprite = nullptr;
    int frame = 0;
    Color color;
    bool flipX = false;

    void Paint(QuadList& quads) const override;
    void Load(const DataNode& settings) override;
};

/// Steps the frames of the `SpriteRenderer` on its object, in scaled time. It starts over when enabled.
class FlipBook : public Component {
public:
    /// Shows `first` at once and goes on to `last`. Asking for the frames that are playing changes nothing.
    void Play(int first, int last);

    float frameRate = 12;
    /// Otherwise it rests on the last frame.
    bool loop = true;

    /// "frames" is [first, last]; without it the whole strip plays.
    void Load(const DataNode& settings) override;

private:
    void OnEnable() override;
    void Update() override;
    void Show() const;

    Int2 range{0, std::numeric_limits<int>::max()};
    float position = 0;  ///< In frames since the first.
};

}  // namespace Ember
