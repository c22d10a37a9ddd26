/*
 * Offers a bonus during a run: confirming grants 30 seconds of it and a free revive, then closes,
 * while the close button grants nothing.
 */
#include "ui/rewards/gift_edition/AfricaAbsourbPanel.h"

#include "core/panels/UIExtention.h"
#include "ui/battle/BattleUIManager.h"
#include "ui/battle/BattleUIUpdateSystem.h"

namespace Ember::Game::UINS {
namespace {

constexpr float absorbSeconds = 30;

}  // namespace

void AfricaAbsourbPanel::Awake() {
    UIExtention::AddListenler(confirmBtn, [this] { Accept(); });
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::ComfirmSmall);
}

void AfricaAbsourbPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUpMask, isLast);
}

void AfricaAbsourbPanel::Accept() {
    BattleUIUpdateSystem::Get().SetAbsourbTime(absorbSeconds);
    // Adds to the count that AfricaReBornPanel spends, one for each revive.
    ++BattleUIManager::instance->freeRebornTime;
    Close();
}

}  // namespace Ember::Game::UINS
