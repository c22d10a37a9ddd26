#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/publishing/AnalyticsLog.h"
#include "engine/platform/publishing/PublishingService.h"
#include "engine/platform/publishing/SaveFile.h"

namespace Ember {

/// The publishing service with nothing behind it but a folder and the game's own screens. Nothing leaves the machine.
class LocalPublishingService final : public PublishingService {
public:
    /// Throws `std::runtime_error` when another copy of the game is using the folder.
    explicit LocalPublishingService(const std::filesystem::path& folder);
    ~LocalPublishingService() override;

    void Download(DocumentCheck isValid, std::function<void(std::string_view)> done) override;
    void Upload(std::string document) override { lastUpload = std::move(document); }
    void Flush() override;
    void EndFrame() override;

    void ShowRewardedAdvert(std::function<void()> watched) override;
    void Track(std::string_view event, const Parameters& parameters) override { analytics.Append(event, parameters); }
    void ShowExitDialog() override;
    bool OpenWebPage(const std::string& address) override;

private:
    void AskAboutUnreadableSave(DocumentCheck isValid, std::function<void(std::string_view)> done);
    void HandOverUpload();

    FileDescriptor folderLock;
    SaveFile saveFile;
    AnalyticsLog analytics;
    std::optional<std::string> lastUpload;  ///< Of this frame.
    bool failureShown = false;
    bool advertShowing = false;
};

}  // namespace Ember
