#pragma once

#include <functional>

#include "core/data/ItemData.h"
#include "ui/common/CellRow.h"
#include "ui/hall/develop/DevelopPage.h"

namespace Ember::Game::UINS {

/// An active skill, or a slot without one.
class SkillItem : public View {
public:
    explicit SkillItem(CellUse use = CellUse::Listed, float size = 164) : use(use), size(size) {}

    /// `listIndex` is its place in the page's list.
    void SetData(const ItemData* itemData, int listIndex = -1);
    /// A slot that is free, and one that is locked.
    void SetNull() { ShowOnly(*bookImg, "ui/slot"); }
    void SetLock() { ShowOnly(*lockImg, "ui/slot"); }
    void SetFrame(bool shown) { selectFrame->SetActive(shown); }

    Node Layout() override;

    std::function<void()> btnAc;  ///< What a press on a slot does.

protected:
    void Awake() override;

private:
    void ShowOnly(const Image& picture, std::string_view frame);
    void OnBgBtn();

    CellUse use;
    float size;
    int index = -1;

    Handle<Button> bgBtn;
    Handle<Image> skillIcon, bookImg, lockImg;
    Handle<SceneObject> handImg, selectFrame;
};

class SkillVeItem : public CellRow<SkillItem, 5> {
public:
    SkillVeItem() : CellRow("skillItemList", DevelopPage::cellPitch) {}
};

}  // namespace Ember::Game::UINS
