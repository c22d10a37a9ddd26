/*
 * Offers the revival and asks the battle for it once the panel has gone. The confirm button calls
 * Close, which starts the fade but keeps the status at Show, so that Open does nothing meanwhile.
 * CloseEvent then raises needResurrection and sets the status to Hide, after which the panel can
 * open again.
 */
#include "ui/battle/run_end/ResurrectionPanel.h"

#include "core/panels/UIExtention.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "ui/battle/BattleUIUpdateSystem.h"

namespace Ember::Game::UINS {

void ResurrectionPanel::Awake() {
    UIExtention::AddListenler(comfirmBtn, [this] { Close(); });
}

void ResurrectionPanel::Open(ShowType, bool isLast) {
    if (IsShown()) return;
    AudioManager::PlaySound("RoleLevelUp");
    UIBase::Open(ShowType::Fade, isLast);
    lightImg->Play("Gather");
    desTxt->SetText(Strings::Get("UI_RefreshTime", TemporaryValue::reborn));
}

void ResurrectionPanel::Close() {
    lightImg->Play("Flare");
    UIBase::Close();
    // The bridge asks for it on every frame until the hero is back.
    status = PanelStatus::Show;
}

void ResurrectionPanel::CloseEvent() {
    BattleUIUpdateSystem::Get().needResurrection = true;
    AudioManager::PlaySound("Revive");
    UIBase::CloseEvent();
    status = PanelStatus::Hide;
}

}  // namespace Ember::Game::UINS
