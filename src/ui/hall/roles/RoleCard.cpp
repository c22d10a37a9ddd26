/*
 * Supplies the shared part of the role cards: the layout, the filling from a record, the selection
 * frame and the purchase flash. SetData draws the common part and then calls the derived card's
 * Refill, with IsSelected deciding the frame. Later changes arrive as events: one moves the frame,
 * the other fills the card again from the record it holds.
 */
#include "ui/hall/roles/RoleCard.h"

#include "core/events/EventManager.h"
#include "engine/render/Material.h"
#include "ui/common/Theme.h"
#include "ui/hall/roles/RolePanelAtrItem.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

constexpr float portraitSize = 176;

// Each band gets a material of its own, with gold at about 0.39 alpha. At 700 long and turned by
// 40 degrees it reaches past the card, and the mask in Frame cuts it off.
Node SweepBand(float width) {
    constexpr float strength = 100.f / 255;
    return Picture("ui/white").Size(width, 700).Rotate(40).With<Image>([](Image& band) {
        band.material = Material::Create(Shaders::sweep);
        band.material->SetColor("_NomalColor", Palette::gold.WithAlpha(strength));
    });
}

// Both axes run for the same time, so the band crosses on a straight diagonal.
Tween Sweep(Handle<SceneObject> band) {
    constexpr float seconds = 0.8f;
    return Tween::MoveX(band, {-148, 187}, seconds).With(Tween::MoveY(band, {-221, 206}, seconds));
}

}  // namespace

void RoleCard::Awake() {
    // The event carries the chosen card itself, so comparing pointers lights one frame and puts
    // out the rest.
    EventManager::AddEvent<RoleCard*>(EventType::SelectRoleItem, *this,
                                      [this](RoleCard* card) { selectFrame->SetActive(card == this); });
    EventManager::AddEvent(EventType::RefreshRolePanelItem, *this, [this] {
        // A card can hear this before its first SetData, when there is no record to draw.
        if (IsRunning() && data) SetData(data, index);
    });
}

void RoleCard::SetData(const RoleData* roleData, int listIndex) {
    data = roleData;
    index = listIndex;
    const bool isUnLock = Roles::IsOwned(*data);
    iconImg->sprite = data->icon;
    iconBgImg->SetActive(isUnLock);
    bgBtn->targetImage->SetSprite(Roles::IsInUse(*data) ? "ui/card_gold" : "ui/card");
    RolePanelAtrItem::ShowBonuses(*data, {attributeItemOne, attributeItemTwo, attributeItemThree});
    // Asked on each fill because the list can give this card another index, and the frame must
    // follow the index rather than the card.
    selectFrame->SetActive(IsSelected());
    redPoint->SetActive(!isUnLock && Roles::CanAfford(*data));
    Refill(isUnLock);
}

void RoleCard::AnnounceSelected() {
    EventManager::Notice(EventType::SelectRoleItem, this);
    Motion::Punch(iconImg).Play(*this);
}

// The second band starts 0.3 seconds after the first and ends at 1.1; the brightness then falls
// from 2 to 1 in half a second, so the flash lasts 1.6 seconds. The tween's steps hold copies of
// the material pointer, which keep it alive after this call returns.
void RoleCard::BuyLight() {
    constexpr float brightest = 2;
    const auto light = Material::Create(Shaders::light);
    const auto drawWith = [this](const std::shared_ptr<Material>& material) {
        // Background and portrait share one material, so a single value dims both. Passing null
        // takes it off again and hides the bands.
        bgBtn->targetImage->material = iconImg->material = material;
        sweepBg->SetActive(material != nullptr);
    };
    light->SetFloat("_LightValue", brightest);
    drawWith(light);
    Sweep(sweepImg2)
        .With(Sweep(sweepImg1).After(0.3f))
        .Then(Tween::Value(brightest, 1, 0.5f, [light](float value) { light->SetFloat("_LightValue", value); }))
        .Then([drawWith] { drawWith(nullptr); })
        .Unscaled()
        .Play(*this);
}

// The order of the children is the drawing order: extras cover the portrait and bonuses, while the
// light bands, the selection frame and the red dot stay above the extras. The light starts hidden
// and is shown by BuyLight.
Node RoleCard::Frame(Vec2 size, float portraitTop, float bonusY, std::vector<Node> extras) {
    const auto bonus = [] { return Make<RolePanelAtrItem>(RolePanelAtrItem::Form::Brief); };
    return Box()
        .Size(size.x, size.y)
        .Children({
            Clickable(Card().Fill())
                .Bind(FIELD(bgBtn))
                .Children({
                    Box()
                        .Top(portraitTop)
                        .Size(portraitSize, portraitSize)
                        .Children({
                            Glow(portraitSize * 1.4f, Palette::gold.WithAlpha(0.4f)).Bind(FIELD(iconBgImg)),
                            Icon("", portraitSize).Bind(FIELD(iconImg)),
                        }),
                    Row(0).Centre(0, bonusY).Children({
                        bonus().Bind(FIELD(attributeItemOne)),
                        bonus().Bind(FIELD(attributeItemTwo)),
                        bonus().Bind(FIELD(attributeItemThree)),
                    }),
                })
                .Children(std::move(extras))
                .Children({
                    Masked(Box().Fill(10))
                        .Hidden()
                        .Bind(FIELD(sweepBg))
                        .Children({SweepBand(36).Bind(FIELD(sweepImg1)), SweepBand(80).Bind(FIELD(sweepImg2))}),
                    SelectFrame().Fill(-6).Bind(FIELD(selectFrame)),
                    RedDot().Bind(FIELD(redPoint)),
                }),
        });
}

}  // namespace Ember::Game::UINS
