// The gift edition's small offers, which share one look.

#include "ui/common/Theme.h"
#include "ui/rewards/gift_edition/AfricaAbsourbPanel.h"
#include "ui/rewards/gift_edition/AfricaGiftBagPanel.h"
#include "ui/rewards/gift_edition/AfricaRandomRolePanel.h"
#include "ui/rewards/gift_edition/AfricaReBornPanel.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

// The revive pop-up takes just the width from this and sets a greater height for its extra rows.
constexpr Vec2 offerSize{860, 900};
constexpr float buttonWidth = 480;
/// These advert buttons play nothing, so analytics never hear of it.
constexpr BehaviourTrack untracked{};

// clang-format off

/// A prize floating before turning rays, over a few words about it.
Node Showcase(Node prize, std::string key, Color shine = Palette::gold) {
    // The prize box spans 60 to 360 from the top and the caption takes the last 160 of the 580,
    // from 420 down, which leaves 60 between them. The rays are wider than the box on purpose of
    // layout: at 500 against 300 they show round the prize.
    return Box().Top(0).Height(580).FillWidth().Children({
        Box().Size(300, 300).Top(60).Children({
            Rays(500, shine.WithAlpha(0.6f)),
            std::move(prize).Then(AutoClip(Motion::Bob())),
        }),
        Caption(std::move(key), Style::body).Bottom(0).Height(160).FillWidth(16, 16),
    });
}

}  // namespace

Node AfricaGiftBagPanel::Layout() {
    // The icon is bound before it goes into Showcase, because that free function has no panel
    // whose field it could name.
    return PopUp(Title("GiftEdition_Bag"), offerSize, FIELD(closeBtn), {
        Showcase(Icon("icons/gift", 260).Bind(FIELD(rewardImg)), "GiftEdition_BagDes"),
        AdButton("UI_Free", untracked).Width(buttonWidth).Bottom(10).Bind(FIELD(adBtn)),
    });
}

Node AfricaAbsourbPanel::Layout() {
    // The picture and the words are fixed, so the two buttons are the only nodes this panel binds.
    return PopUp(Title("GiftEdition_Absorb"), offerSize, FIELD(closeBtn), {
        Showcase(Icon("items/lodestone", 260), "GiftEdition_AbsorbDes", Palette::sky),
        GoldButton("UI_Confirm").Width(buttonWidth).Bottom(10).Bind(FIELD(confirmBtn)),
    });
}

Node AfricaRandomRolePanel::Layout() {
    // The question mark is a child of the roles icon, so it follows when Showcase makes the icon
    // bob.
    return PopUp(Title("GiftEdition_Role"), offerSize, FIELD(closeBtn), {
        Showcase(Icon("icons/roles", 260).Children({Icon("icons/question", 110).TopRight(-30, -20)}), "GiftEdition_RoleDes"),
        GoldButton("UI_Confirm").Width(buttonWidth).Bottom(10).Bind(FIELD(confirmBtn)),
    });
}

Node AfricaReBornPanel::Layout() {
    // No close button is passed here, unlike in the other offers, so the choice is made with the
    // buttons below. The free and the advert button share one spot at 156 from the bottom, so they
    // are meant to be shown one at a time. The gift button stays hidden until the panel's code
    // shows it.
    return PopUp(Title("GiftEdition_Revive"), {offerSize.x, 1090}, {
        Showcase(Icon("icons/revive", 260), "GiftEdition_ReviveDes", Palette::rose),
        Text("", Style::small.Colored(Palette::gold)).Bottom(300).Bind(FIELD(freeTimeTxt)),
        GoldButton("GiftEdition_FreeRevive").Width(buttonWidth).Bottom(156).Bind(FIELD(freeBtn)),
        AdButton("GiftEdition_AdRevive", untracked).Width(buttonWidth).Bottom(156).Bind(FIELD(adBtn)),
        PlumButton("UI_AbandonReborn").Width(buttonWidth).Bottom(10).Bind(FIELD(abandomBtn)),
        IconButton("icons/gift").TopRight(0, 10).Hidden().Bind(FIELD(giftBtn)),
    });
}

// clang-format on

}  // namespace Ember::Game::UINS
