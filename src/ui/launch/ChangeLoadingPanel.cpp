/*
 * Fades the cover in and out around a scene change and keeps the tally of time played. Each
 * opening also books the seconds since the last one, reports milestones newly reached and saves.
 */
#include "ui/launch/ChangeLoadingPanel.h"

#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Clock.h"

namespace Ember {
namespace {

using namespace Game::SaveNS;

struct Milestone {
    int seconds;  ///< A minute more than the event's name says.
    int SaveData::*reported;
    std::string_view event;
};

constexpr Milestone milestones[] = {{240, &SaveData::event3Min, "PlayThan3Min"},
                                    {960, &SaveData::event15Min, "PlayThan15Min"},
                                    {1860, &SaveData::event30Min, "PlayThan30Min"}};

}  // namespace

void ChangeLoadingPanel::Awake() {
    Instance = this;
    SetActive(false);
}

void ChangeLoadingPanel::OpenPanel(std::function<void()> openAc) {
    // Ends a fade still under way, so that two do not drive the same alpha.
    Tweens::Complete(*this);
    SetActive(true);
    // Unscaled, so the cover also fades while game time is stopped.
    Tween::Alpha(bgImge, {0, 1}, time)
        .With(Tween::Fade(notice, {0, 1}, time))
        .Then(std::move(openAc))
        .Unscaled()
        .Play(*this);
    SavePlayTime();
}

void ChangeLoadingPanel::ClosePanel(std::function<void()> closeAc) {
    Tweens::Complete(*this);
    Tween::Alpha(bgImge, 0, time)
        .With(Tween::Fade(notice, 0, time))
        .Then(Tween::Show("", false))
        .Then(std::move(closeAc))
        .Unscaled()
        .Play(*this);
}

void ChangeLoadingPanel::SavePlayTime() {
    SaveData& save = PlayerData();
    const auto now = static_cast<int64_t>(Time().unscaledTime);
    // The exchange moves baseTime on as it reads it, so no second is booked twice: with baseTime
    // 100 and now 160, 60 are added and 160 is kept.
    Game::AddCapped(save.playTime, now - std::exchange(baseTime, now));
    for (const Milestone& milestone : milestones) {
        // The flag is part of the save, so a milestone once reported is skipped from then on.
        if (save.playTime < milestone.seconds || save.*milestone.reported != 0) continue;
        save.*milestone.reported = 1;
        AdAndPurchase::Track(milestone.event);
    }
    SaveManager::Instance().SaveData();
}

}  // namespace Ember
