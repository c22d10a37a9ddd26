/*
 * Draws a skill's icon in rings of colour and covers it with a radial shadow as large as the
 * cooldown that is left. SetFloat drives the shadow and plays the flash.
 */
#include "ui/battle/display/ActiveSkill.h"

#include "core/data/ItemData.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

using namespace Theme;

// The shadow starts at fill 0, so a new icon looks ready and the first SetFloat(0) doesn't flash.
Node ActiveSkill::Layout() {
    return Picture("ui/circle")
        .Size(136, 136)
        .Tint(Palette::ink)
        .Children({
            Picture("ui/circle").Fill(6).Tint(Palette::rose),
            Picture("ui/circle").Fill(13).Tint(Palette::plum),
            Icon("", 96).Bind(FIELD(icon)),
            Filled("ui/circle", Image::Fill::Radial, 0)
                .Fill(5)
                .Tint(Palette::night.WithAlpha(0.75f))
                .With<Image>([](Image& shadow) { shadow.fillReversed = true; })
                .Bind(FIELD(proImg)),
            Glow(240, Palette::cream.WithAlpha(0)).Named("Light"),
        })
        .Then(Clip("Flash", Motion::Punch().With(Tween::Alpha("Light", {1, 0}, 0.5f))))
        .Bind(FIELD(anim));
}

void ActiveSkill::SetData(const ItemData& itemData) {
    skillId = itemData.internalID;
    icon->sprite = itemData.sprite;
}

void ActiveSkill::SetFloat(float pro) {
    constexpr float ready = 0.001f;
    // Compares with the old fill, so it must come before the assignment. Going from 0.02 to 0
    // flashes once; further calls with 0 do nothing.
    if (pro <= ready && proImg->fillAmount > ready) anim->Play("Flash");
    proImg->fillAmount = pro;
}

}  // namespace Ember::Game::UINS
