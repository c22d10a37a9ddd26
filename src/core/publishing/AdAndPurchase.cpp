/*
 * Passes saves, adverts, analytics and web pages on to the publishing service. The document goes
 * up from `SaveManager` on request or when the application is paused, and comes back through a
 * callback that puts it there and then raises `isLoadGame`. Analytics events all go through
 * `Track`.
 */
#include "core/publishing/AdAndPurchase.h"

#include "core/common/GameCommon.h"
#include "core/save/Counters.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/publishing/PublishingService.h"

namespace Ember {

using namespace Game::SaveNS;

namespace {

/// A document without a version could never be saved again, so it counts as damaged.
bool IsSaveDocument(std::string_view text) {
    const auto document = SaveData::FromJson(text);
    return document && document->version != 0;
}

}  // namespace

void AdAndPurchase::Awake() {
    Instance = this;
}

void AdAndPurchase::OnApplicationPause(bool paused) {
    Log::Info("进入后台 {}", paused ? "True" : "False");
    if (!paused) return;
    Log::Info("进入后台");
    SaveGame();
    // Follows the upload so that the flush can take in the document just handed over.
    Publishing::Service().Flush();
}

void AdAndPurchase::SaveGame() {
    // Before there is player data, an upload would have nothing of the player's to send.
    if (!SaveManager::Instance().HasPlayerData()) return Log::Info("存档为空,不能保存");
    Publishing::Service().Upload(PlayerData().ToJson());
}

void AdAndPurchase::LoadGame() {
    // Clears the result of an earlier load, which would otherwise pass for the end of this one.
    isLoadGame.reset();
    Publishing::Service().Download(IsSaveDocument, [](std::string_view text) {
        if (text.empty()) {
            Log::Info("存档为空");
        } else {
            SaveManager::Instance().SetPlayerData(SaveData::FromJson(text));
        }
        // Set last, so whoever waits for it finds the data in place, and also for a new player, so
        // the wait ends. The value is 0: test whether there is one, not whether it is true.
        isLoadGame = 0;
    });
}

void AdAndPurchase::PlayeRewardAd(BehaviourTrack track, Action finishAc, const Action& /*faildAc*/,
                                  std::string_view /*roleInfo*/) {
    Log::Warning("埋点:{}", NameOf(track));
    Track(fmt::format("ad_click{}", PlayerData().adAllClick));
    // Counted and saved before the advert is shown, so the daily task advances even if the player
    // leaves the advert early and `finishAc` does not run.
    Game::AddCapped(PlayerData().dailyTaskAd, 1);
    SaveManager::Instance().SaveData();
    Publishing::Service().ShowRewardedAdvert(std::move(finishAc));
}

void AdAndPurchase::PlayeInterstitialAd(const Action& finishAc, const Action& /*faildAc*/) {
    if (finishAc) finishAc();
}

bool AdAndPurchase::IsRemoveAd() {
    const SaveData& save = PlayerData();
    // Only the exact value 1 counts as removed for good; otherwise one card whose end time is
    // still ahead is enough.
    return save.removeAd == 1 || GameCommon::IsInFuture(save.newAdCardEndTime) ||
           GameCommon::IsInFuture(save.newSpeedAgentCardEndTime);
}

void AdAndPurchase::KestrowSDKTrack(BehaviourTrack track, BehaviourType type, std::string_view addInfo) {
    // `PiggyBank_Btn_600` with "hall" is sent as "PiggyBank_Btn_600_hall", and with no addition as
    // "PiggyBank_Btn_600". The type travels as the parameter "type".
    Track(fmt::format("{}{}{}", NameOf(track), addInfo.empty() ? "" : "_", addInfo), "type", NameOf(type));
}

void AdAndPurchase::Track(std::string_view eventName, std::string_view param1, std::string_view param2) {
    PublishingService::Parameters parameters;
    // A name without a value, or a value without a name, is dropped, and the event still goes out.
    if (!param1.empty() && !param2.empty()) parameters.emplace(param1, param2);
    Publishing::Service().Track(eventName, parameters);
}

bool AdAndPurchase::OpenFeedback() {
    return Publishing::Service().OpenWebPage(Preferences::GetString(feedbackAddressKey));
}

bool AdAndPurchase::OpenTerms() {
    return Publishing::Service().OpenWebPage(Preferences::GetString(termsAddressKey));
}

bool AdAndPurchase::OpenDeveloperPage() {
    return Publishing::Service().OpenWebPage(Preferences::GetString(developerAddressKey));
}

void AdAndPurchase::ShowExitDialog() {
    Publishing::Service().ShowExitDialog();
}

}  // namespace Ember
