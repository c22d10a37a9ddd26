#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/base/Object.h"

namespace Ember {

/// What the publishing service shows to the player. The game's interface implements it; main thread only.
class PublishingScreens {
public:
    /// A modal advert, timed in unscaled time. Calls `closed` once, with false when it was skipped.
    virtual void ShowAdvert(std::function<void(bool watched)> closed) = 0;
    /// Asks whether to leave, and quits the application on a yes.
    virtual void ShowExitDialog() = 0;
    /// The save could not be written; the game keeps trying.
    virtual void ShowSaveFailure() = 0;
    /// The save could not be read, and the one before it is used.
    virtual void ShowSaveRestored() = 0;
    /// Neither the save nor its backup can be read. Calls `chosen` once: start anew, or else try again.
    virtual void AskAboutUnreadableSave(std::function<void(bool startAnew)> chosen) = 0;

protected:
    ~PublishingScreens() = default;
};

/// What a store channel offers a game: cloud save, rewarded adverts, analytics and an exit dialog. Main thread only.
class PublishingService {
public:
    using Parameters = std::map<std::string, std::string>;
    using DocumentCheck = std::function<bool(std::string_view document)>;

    virtual ~PublishingService() = default;

    /// Calls `done`, perhaps at once, with a document that passes `isValid`, or with an empty text for a new player.
    /// A stored document that does not pass is never overwritten.
    virtual void Download(DocumentCheck isValid, std::function<void(std::string_view document)> done) = 0;
    /// Never blocks. Of several uploads in one frame only the last is stored.
    virtual void Upload(std::string document) = 0;
    /// Returns once the last upload is stored or has failed.
    virtual void Flush() = 0;
    virtual void EndFrame() = 0;

    /// The application is paused while the advert shows. `watched` runs before it resumes, unless it was skipped.
    virtual void ShowRewardedAdvert(std::function<void()> watched) = 0;
    virtual void Track(std::string_view event, const Parameters& parameters) = 0;
    virtual void ShowExitDialog() = 0;
    /// Opens an http or https address in the browser; false for any other.
    virtual bool OpenWebPage(const std::string& address) = 0;
};

namespace Publishing {

/// The service in use. The first call starts the local one on the player's folder, and throws
/// `std::runtime_error` with a message for the player when another copy of the game is using that folder.
PublishingService& Service();
/// Puts another service in its place. Null ends the service, with its uploads flushed.
void SetService(std::unique_ptr<PublishingService> service);

/// `screens` are used for as long as `owner` lives.
void SetScreens(const Object& owner, PublishingScreens& screens);
/// Null while there are none.
PublishingScreens* Screens();

/// For the frame loop.
void EndFrame();

}  // namespace Publishing
}  // namespace Ember
