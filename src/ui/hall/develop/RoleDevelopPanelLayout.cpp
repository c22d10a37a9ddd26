/*
 * Builds the panel's tree of nodes and binds its parts to the handles that the rest of the class
 * works through. The three pages lie in one place, all hidden, and RoleInfoNode::ShowPage makes
 * one of them active at a time.
 */
#include "ui/common/Theme.h"
#include "ui/hall/CurrencyBar.h"
#include "ui/hall/develop/RoleDevelopPanel.h"
#include "ui/hall/develop/RoleInfoNode.h"
#include "ui/hall/equipment/EquipNode.h"
#include "ui/hall/roles/RoleNode.h"
#include "ui/hall/skills/SkillNode.h"

namespace Ember::Game::UINS {

using namespace Theme;

namespace {

template <class Page>
Node PageOf() {
    // Every page gets the same place and size, so switching between them moves nothing else. The
    // clip fades the page in while it rises by 24 units, both within 0.18 seconds.
    return Make<Page>()
        .Bottom(DevelopPage::bottom)
        .Size(DevelopPage::width, DevelopPage::height)
        .Then(AutoClip(Tween::Fade("", {0, 1}, 0.18f).With(Tween::MoveY("", {-24, 0}, 0.18f))))
        .Hidden();
}

}  // namespace

Node RoleDevelopPanel::Layout() {
    // The plate starts at 16 and is plateTop - 16 high, so its upper edge lies exactly at
    // plateTop, the height from which RoleInfoNode measures its own lower edge.
    return Box()
        .Fill()
        .Children({
            Backdrop("backgrounds/hall_blurred").Blocking(),
            IconButton("icons/back").TopLeft(32, 24).Bind(FIELD(closeBtn)),
            Caption("Role_DevelopTitle", Style::title.Left()).TopLeft(172, 36).Size(220, 84),
            CurrencyBar(FIELD(goldBtn), FIELD(goldTxt), FIELD(dimondsBtn), FIELD(dimondsTxt)),
            Plate().Bottom(16).Size(DevelopPage::width + 88, DevelopPage::plateTop - 16),
            PageOf<RoleNode>().Bind(FIELD(roleNode)),
            PageOf<EquipNode>().Bind(FIELD(equipNode)),
            PageOf<SkillNode>().Bind(FIELD(skillNode)),
            FunctionButton().Bottom(50),
            Make<RoleInfoNode>().Bind(FIELD(RoleInfoNodeNode)),
        })
        .Then(PanelClips());
}

Node RoleDevelopPanel::FunctionButton() {
    // Both faces share one inset, 10 above and 24 below, which puts their centre 7 units above the
    // button's. The advert text starts at 80, leaving 12 units after its icon of 68.
    const auto onFace = [](Node content) { return std::move(content).Fill(32, 10, 32, 24); };
    return TealButton()
        .Width(560)
        .Bind(FIELD(functionBtn))
        .Bind(FIELD(functionTxt))
        .Children({
            onFace(Row(16))
                .Bind(FIELD(buyDimondGoldObj))
                .Children({
                    Icon("icons/diamond", 68).Bind(FIELD(dimondGoldImg)),
                    Fitted(Text("", Style::label.Sized(52))).Bind(FIELD(dimondGoldNumber)),
                }),
            onFace(Box())
                .Bind(FIELD(videoSp))
                .Children({
                    Icon("icons/advert", 68).Left(0),
                    Text("", Style::label.Sized(40)).Fill(80, 0, 0, 0).Bind(FIELD(videoPlayCount)),
                }),
        });
}

}  // namespace Ember::Game::UINS
