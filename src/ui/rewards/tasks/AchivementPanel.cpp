/*
 * Fills a page of achievements each time it opens and leads back to the hall when it closes. The
 * list is set up first, then one count of the unlocked entries serves both the text and the bar.
 */
#include "ui/rewards/tasks/AchivementPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/GameDataSystem.h"
#include "core/panels/UIExtention.h"
#include "ui/hall/HallNavigation.h"
#include "ui/rewards/tasks/AchiveObj.h"

namespace Ember::Game::UINS {

void AchivementPanel::Awake() {
    UIExtention::AddListenler(
        closeBtn, [this] { Close(); }, ButtonSound::CancalClose);
}

void AchivementPanel::Open(ShowType, bool isLast) {
    UIBase::Open(ShowType::PopUp, isLast);
    achiveObj->Init();

    const auto& all = GameData().GetAllAchivementData();
    const auto unlocked =
        std::ranges::count_if(all, [](const AchivementData* data) { return AchiveObj::IsUnlocked(*data); });
    proTxt->SetText(fmt::format("{}/{}", unlocked, all.size()));
    // With 3 of 12 unlocked the bar is filled to 0.25. An empty table gives 0, as the division
    // would be zero by zero.
    proImg->fillAmount = all.empty() ? 0 : static_cast<float>(unlocked) / static_cast<float>(all.size());
}

void AchivementPanel::Close() {
    UIBase::Close();
    ReturnToHall();
}

}  // namespace Ember::Game::UINS
