/*
 * Opens and closes the card with a scale and a fade, fills its rows from three sets of stat totals
 * and folds its second half in and out. Open fills and folds the card before it animates. Both
 * animations play on this node, so each one kills the other before it starts.
 */
#include "ui/hall/AttributeNode.h"

#include "core/panels/UIExtention.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioManager.h"
#include "progression/StatTotals.h"
#include "ui/common/HallAttributeItem.h"

namespace Ember::Game::UINS {
namespace {

constexpr Vec2 collapsedSize{1001, 485.79f};
constexpr Vec2 expandedSize{1001, 1002};
constexpr float popSeconds = 0.2f;

}  // namespace

void AttributeNode::Awake() {
    UIExtention::AddListenler(
        OpenAddAtributeBtn, [this] { SetExpanded(!isAdd); }, ButtonSound::ComfirmSmall);
    UIExtention::AddListenler(
        bgBtn, [this] { OnCloseBtn(); }, ButtonSound::CancalClose, /*isLight=*/false);
}

void AttributeNode::Open() {
    SetActive(true);
    SetData();
    SetExpanded(false);
    AudioManager::PlaySound("PanelOpen");
    Tweens::Kill(*this);
    Tween::Scale(rectTransform, {0, 1}, popSeconds).With(Tween::Fade(bgBtn, {0, 1}, popSeconds)).Play(*this);
}

void AttributeNode::OnCloseBtn() {
    Tweens::Kill(*this);
    // Hiding comes last in the chain, so the card stays visible while it shrinks. Open kills this
    // chain, so a card reopened within the 0.2 seconds isn't hidden by it.
    Tween::Scale(rectTransform, 0, popSeconds)
        .With(Tween::Fade(bgBtn, 0, popSeconds))
        .Then(Tween::Show("", false))
        .Play(*this);
}

void AttributeNode::SetData() {
    UIHelper::StatTotals powerUps = UIHelper::GetPropertyExceptSkin();
    UIHelper::StatTotals roles = UIHelper::GetPropertySkin();
    UIHelper::StatTotals equipment = UIHelper::GetPropertyEquip();
    for (const Handle<HallAttributeItem>& row : attributeItem) {
        const RolePropertyType stat = row->propertyType;
        // Roles and equipment go in as one sum: 10 and 5 arrive as 15, apart from the power-ups.
        row->SetData(HallAttributeItem::RecordOf(stat), powerUps[stat], roles[stat] + equipment[stat], 1);
    }
}

void AttributeNode::SetExpanded(bool expanded) {
    isAdd = expanded;
    // The layout already turns the box around this image by 180 degrees, so 180 here brings the
    // arrow back to the way it is drawn.
    OpenAddAtributeImg->Owner().localRotation = RotationZ(glm::radians(isAdd ? 180.f : 0.f));
    addAttributeObj->SetActive(isAdd);
    lineObj->SetActive(isAdd);
    rectTransform->SetSize(isAdd ? expandedSize : collapsedSize);
}

}  // namespace Ember::Game::UINS
