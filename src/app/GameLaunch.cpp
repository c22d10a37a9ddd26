/*
 * Runs the launch as a chain of coroutines: `Launch` loads the texts, waits for the design data
 * and the splash, then for the player's save, and hands over to `EnterFirstScene`. That one waits
 * twice on `loaderProcess`, which `LoadFirstScene` fills: first until it is set, then until the
 * scene is loaded.
 */
#include "app/GameLaunch.h"

#include "core/data/GameDataSystem.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/PlayerSettings.h"
#include "core/save/SaveManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "localization/Strings.h"
#include "progression/SaveRepair.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/GiftPacks.h"
#include "ui/battle/guide/GameGuideManager.h"
#include "ui/launch/ChangeLoadingPanel.h"
#include "ui/launch/InitPanel.h"

namespace Ember {
namespace {

using namespace Game::SaveNS;
using namespace Game::UINS;

constexpr std::string_view launchLanguage = "cn";
constexpr float downloadPollSeconds = 0.1f;

// Polls ten times a second until the publishing side reports the load finished. If that brought no
// player data, a new player is made and saved at once, with any change to the guide step already
// in it.
Routine LoadDocument() {
    AdAndPurchase::LoadGame();
    while (!AdAndPurchase::isLoadGame) co_await WaitForSeconds(downloadPollSeconds);

    SaveManager& saves = SaveManager::Instance();
    if (saves.HasPlayerData()) co_return;
    saves.SetPlayerData(SaveData::NewPlayer());
    if (TemporaryValue::IsIOSCheck) PlayerData().GuideStep = GameGuideManager::startDone;
    saves.SaveData();
}

}  // namespace

void GameLaunch::Awake() {
    AudioManager::SetPlaylistMasterVolume(0);
    AudioManager::SetMasterVolume(0);
}

Routine GameLaunch::Launch() {
    Strings::Load(Strings::localizationPath, launchLanguage);
    SaveManager::SetLanguage(launchLanguage);
    AdAndPurchase::InitSDK(SdkIsDbug);
    co_await NextFrame();

    // The first scene and the repair of the save both read it, so without it the save is not even opened.
    co_await WaitUntil([] { return Game::GameData().IsLoaded() || Game::GameData().HasFailed(); });
    // Quitting ends the main loop, after which `Play` sees the same failure flag and reports
    // damaged files.
    if (Game::GameData().HasFailed()) co_return Application::Quit();

    Log::Info("等待过场动画");
    co_await InitPanel::Instance->WaitComplate();
    co_await LoadDocument();
    PlayerSettings::Apply();
    co_await EnterFirstScene();
}

Routine GameLaunch::EnterFirstScene() {
    ChangeLoadingPanel::Instance->OpenPanel([self = Handle<GameLaunch>(*this)] { self->LoadFirstScene(); });
    // The handle is empty until the loading panel has called back into `LoadFirstScene`, so its
    // progress can't be asked for before this.
    co_await WaitUntil([this] { return loaderProcess.IsValid(); });

    Log::Info("存档验证");
    UIHelper::GameInitVerify();
    UIHelper::RequestGiftPacks();
    Log::Info("礼包拉取完成");
    Application::SetScreenMaySleep(false);

    co_await WaitUntil([this] { return loaderProcess.IsDone(); });
    // A scene that could not be built has been logged by the asset service.
    if (LoadedScene* scene = loaderProcess.Result()) scene->ActivateAsync();
}

void GameLaunch::LoadFirstScene() {
    Renderer::WarmUpShaders();
    Log::Info("跳转场景");
    const bool toHall = GameGuideManager::PassFightGuide();
    if (!toHall) Log::Info("进入战斗场景");
    // Loaded inactive, so that the scene does not start before `EnterFirstScene` has finished its
    // checks and activates it.
    loaderProcess = Scenes::LoadInactiveAsync(toHall ? startMenuScene : startFightScene);
}

}  // namespace Ember
