#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/publishing/BehaviourTrack.h"
#include "core/publishing/CouldGift.h"
#include "engine/scene/Component.h"

namespace Ember {

/// The game's one door to the publishing service. Its operations are static; the component, which lives for the
/// whole process, saves when the application goes to the background. Main thread only.
class AdAndPurchase : public Component {
public:
    using Action = std::function<void()>;

    static inline Handle<AdAndPurchase> Instance;
    /// Gets a value, 0, when the download that `LoadGame` began has finished.
    static inline std::optional<int> isLoadGame;
    /// The player chose to play on without logging in.
    static inline bool tarnwellTipLocalSave = false;
    /// The preferences that hold the addresses of the game's web pages.
    static constexpr std::string_view feedbackAddressKey = "Settings_FeedbackUrl";
    static constexpr std::string_view termsAddressKey = "Settings_TermsUrl";
    static constexpr std::string_view developerAddressKey = "Settings_DeveloperUrl";

    /// Uploads the document as it stands.
    static void SaveGame();
    /// Downloads the document into `SaveManager`, which is left as it is for a new player.
    static void LoadGame();

    /// Counts the advert for today's task and shows it. `finishAc` runs only if it is watched to the end, some
    /// frames later: capture handles in it. The channel reports no failure, so `faildAc` never runs.
    static void PlayeRewardAd(BehaviourTrack track, Action finishAc, const Action& faildAc = {},
                              std::string_view roleInfo = {});
    static bool IsRewardAdReady() { return true; }
    /// Adverts were removed for good, or one of the two cards that remove them is running.
    static bool IsRemoveAd();

    /// The event is the track's name, then "_" and `addInfo` if there is any.
    static void KestrowSDKTrack(BehaviourTrack track, BehaviourType type, std::string_view addInfo = {});
    /// With one parameter, named `param1` and valued `param2`, when both are given.
    static void Track(std::string_view eventName, std::string_view param1 = {}, std::string_view param2 = {});

    /// Each is false when no web address is set for it.
    static bool OpenFeedback();
    static bool OpenTerms();
    static bool OpenDeveloperPage();
    static void ShowExitDialog();

    // This channel has no accounts, gift packs, store reviews, banners or interstitial adverts.
    static void InitSDK(bool /*isDebug*/) {}
    static void Login(const Action& /*success*/, const Action& /*fail*/) {}
    static void logout() {}
    static void LoginInOther() {}
    static void TarnwellLoadGameRepeate() {}
    static void GetCouldGift(const std::function<void(std::vector<TarnwellSDK::CouldGiftOne>)>& /*received*/) {}
    static void OpenCouldTemp() {}
    static bool HaveComment() { return false; }
    static void OpenComment() {}
    static void ShowBanner(bool /*isButtom*/) {}
    static void HideBanner() {}
    static void LoadAd() {}
    static void autoLoadAd() {}
    static bool IsShowSplashAdReady() { return true; }
    static bool IsInterstitialAdReady() { return true; }
    /// Runs `finishAc` at once.
    static void PlayeInterstitialAd(const Action& finishAc, const Action& faildAc = {});

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Ember
