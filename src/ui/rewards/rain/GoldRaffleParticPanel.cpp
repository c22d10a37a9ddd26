/*
 * Keeps a pool of bursts and starts one for each call of ShowRain. A burst counts as free while
 * its object is inactive, so activating it also reserves it.
 */
#include "ui/rewards/rain/GoldRaffleParticPanel.h"

#include "core/panels/UIControlor.h"
#include "engine/animation/Tween.h"
#include "ui/rewards/rain/OnePartic.h"

namespace Ember::Game::UINS {
namespace {

// Values from 3 to 10 are halved into scales 1 to 4: 3 gives 1, 5 gives 2 and 10 gives 4. Anything
// else is the jackpot or assorted sizes.
int ScaleFor(int multip) {
    if (multip >= 3 && multip <= 10) return (multip - 1) / 2;
    return multip == OnePartic::jackpot ? OnePartic::jackpot : OnePartic::assorted;
}

}  // namespace

void GoldRaffleParticPanel::SetData(int multip, RainKind type) {
    OnePartic& burst = IdleBurst();
    burst.SetActive(true);
    burst.Begen(ScaleFor(multip), type);
}

void GoldRaffleParticPanel::OnDisable() {
    Tweens::Complete(OnePartic::tweenTag);
    // A burst that is cut short never drops its last picture, which is what would have freed it.
    for (const Handle<OnePartic>& burst : particList) {
        if (burst) burst->SetActive(false);
    }
}

OnePartic& GoldRaffleParticPanel::IdleBurst() {
    for (const Handle<OnePartic>& burst : particList) {
        if (!burst->Owner().ActiveSelf()) return *burst;
    }
    // Binding appends the new burst to the list, so it is the last element.
    Make<OnePartic>().Bind(FIELD(particList)).Build(Owner());
    return *particList.back();
}

void ShowRain(int multip, RainKind type) {
    // Without a persistent root, or if the panel does not open, the rain is simply left out.
    if (!NotDestroyUIControlor::Instance) return;
    if (auto* panel = NotDestroyUIControlor::Instance->OpenUI<GoldRaffleParticPanel>()) panel->SetData(multip, type);
}

}  // namespace Ember::Game::UINS
