#pragma once

#include <vector>

#include "core/panels/ItemPool.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace Ember::Game::UINS {

/// Cards side by side with one in the middle, turned by arrows or by dragging, over a row of dots:
/// `Make<Pager>(Make<GiftCard>(), 820.f).Size(1000, 900)`.
class Pager : public View, public DragHandler {
public:
    /// `pitch` is from one card's middle to the next one's.
    Pager(Node card, float pitch) : card(std::move(card)), pitch(pitch) {}

    /// Lists that many cards to be filled. It stays on its page, or on the last if that is gone.
    template <class Card>
    void SetPages(std::vector<Handle<Card>>& cards, size_t count) {
        UIHelper::SetPool(cards, count, *strip, card);
        Arrange(count);
    }
    int Index() const { return localIndex; }
    /// Both keep within the pages there are.
    void JumpTo(int index);
    void TurnTo(int index);

    Node Layout() override;
    bool WantsDrag(Vec2 travel) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

protected:
    void Awake() override;

private:
    void Arrange(size_t count);
    void Select(int index);
    float RestingX() const { return -pitch * static_cast<float>(localIndex); }

    Node card;
    float pitch;
    int localIndex = 0;
    double dragBegan = 0;
    TweenHandle turning;

    Handle<SceneObject> strip;
    Handle<SceneObject> pointParent;
    std::vector<Handle<Image>> pagePointList;
    Handle<Button> leftBtn;
    Handle<Button> rightBtn;
};

}  // namespace Ember::Game::UINS
