/*
 * Provides the publishing service from a save file, an analytics log and the game's own screens.
 * An upload rests in `lastUpload` until the end of the frame, a flush, a download or destruction
 * hands it to the save file, whose thread does the writing. Adverts and the question about an
 * unreadable save continue in callbacks, which use this object again.
 */
#include "engine/platform/publishing/LocalPublishingService.h"

#include <utility>

#include <fcntl.h>

#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Web.h"

namespace Ember {

LocalPublishingService::LocalPublishingService(const std::filesystem::path& folder)
    : folderLock(folder, O_RDONLY | O_DIRECTORY),
      saveFile(folder / "save.json"),
      analytics(folder / "analytics.jsonl") {
    // The lock is on the folder itself. The save file's thread already runs at this point, but it
    // writes nothing until it is given a document, so a second copy leaves the save alone.
    if (!folderLock.TryLock()) {
        throw std::runtime_error("Another copy of the game is already running with the save in " + folder.string());
    }
}

LocalPublishingService::~LocalPublishingService() {
    // The save file is destroyed after this and flushes what it receives here.
    HandOverUpload();
}

void LocalPublishingService::Download(DocumentCheck isValid, std::function<void(std::string_view)> done) {
    using enum SaveFile::Contents::Source;
    // A document uploaded earlier in this frame must reach the save file before the read, or an
    // older one would come back.
    HandOverUpload();
    const auto [source, document] = saveFile.Read(isValid);
    if (source == Unreadable) return AskAboutUnreadableSave(std::move(isValid), std::move(done));
    if (source == Backup) {
        // `Read` has set any damaged file aside by now, so this stores the backup's document under
        // the main name again.
        Upload(document);
        if (auto* screens = Publishing::Screens()) screens->ShowSaveRestored();
    }
    done(document);
}

void LocalPublishingService::AskAboutUnreadableSave(DocumentCheck isValid, std::function<void(std::string_view)> done) {
    auto* screens = Publishing::Screens();
    Require(screens, "there are screens on which to ask the player about an unreadable save");
    screens->AskAboutUnreadableSave([this, isValid = std::move(isValid), done = std::move(done)](bool startAnew) {
        // The empty document of a new player is handed out only once the old files are out of the
        // way. If that fails, or the player wants another try, the download starts over and asks
        // again if the save is still unreadable.
        if (startAnew && saveFile.SetAsideAll()) {
            done({});
        } else {
            Download(isValid, done);
        }
    });
}

void LocalPublishingService::HandOverUpload() {
    if (!lastUpload) return;
    saveFile.Write(std::move(*lastUpload));
    lastUpload.reset();
}

void LocalPublishingService::Flush() {
    HandOverUpload();
    saveFile.Flush();
}

void LocalPublishingService::EndFrame() {
    HandOverUpload();
    // The player is told once for each run of failures, since the flag falls back only when
    // writing works again. It is not raised while there are no screens, so the message can still
    // come later.
    if (!saveFile.IsFailing()) {
        failureShown = false;
    } else if (auto* screens = Publishing::Screens(); screens && !std::exchange(failureShown, true)) {
        screens->ShowSaveFailure();
    }
}

void LocalPublishingService::ShowRewardedAdvert(std::function<void()> watched) {
    auto* screens = Publishing::Screens();
    // A request that comes while an advert shows is dropped, and its `watched` is not called.
    if (!screens || advertShowing) return;

    advertShowing = true;
    Application::SetCovered(true);
    const float timeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    screens->ShowAdvert([this, timeScale, reward = std::move(watched)](bool wasWatched) {
        advertShowing = false;
        Clock::SetTimeScale(timeScale);  // First, so that the reward may set another.
        if (wasWatched && reward) Log::Guard(typeid(*this), reward);
        Application::SetCovered(false);
    });
}

void LocalPublishingService::ShowExitDialog() {
    if (auto* screens = Publishing::Screens()) screens->ShowExitDialog();
}

bool LocalPublishingService::OpenWebPage(const std::string& address) {
    if (!Web::IsWebAddress(address)) return false;
    Application::OpenUrl(address);
    return true;
}

}  // namespace Ember
