#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

class HallAttributeItem;

/// A card of the hero's permanent stats: what the power-ups give, plus what roles and equipment add. It covers the
/// panel whose last child it is, and starts hidden.
class AttributeNode : public View {
public:
    /// With only its first half unfolded.
    void Open();
    void OnCloseBtn();
    void OnCloseNoAnim() { SetActive(false); }

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SetData();
    void SetExpanded(bool expanded);

    bool isAdd = false;  ///< The second half is unfolded.

    Handle<RectTransform> rectTransform;
    Handle<SceneObject> addAttributeObj;
    Handle<SceneObject> lineObj;
    std::vector<Handle<HallAttributeItem>> attributeItem;
    Handle<Button> bgBtn;
    Handle<Button> OpenAddAtributeBtn;
    Handle<Image> OpenAddAtributeImg;
};

}  // namespace Ember::Game::UINS
