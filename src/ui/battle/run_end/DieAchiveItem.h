#pragma once

#include "core/data/HallRecords.h"
#include "ui/common/RewardIcon.h"

namespace Ember::Game::UINS {

/// The card of an achievement just reached, or of an endless level's reward.
class DieAchiveItem : public View {
public:
    static constexpr Vec2 size{920, 400};

    void SetData(const AchivementData& data);
    void SetData(const EndlessModeRewardInfo& data, int level);

    Node Layout() override;

private:
    void ShowUnlock(const std::string& line);

    Handle<Label> titleTxt;
    Handle<RewardIcon> icon;
    Handle<Label> desTxt;
    Handle<Label> unlockTxt;
};

}  // namespace Ember::Game::UINS
