#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember {

/// The cover behind which scenes change. It stops every touch while it shows.
class ChangeLoadingPanel : public View {
public:
    static inline Handle<ChangeLoadingPanel> Instance;
    /// Of each fade, in seconds.
    static constexpr float time = 0.3f;

    /// Runs `openAc` once the cover is opaque. Also books the time played and saves.
    void OpenPanel(std::function<void()> openAc = {});
    /// Runs `closeAc` once the cover is gone.
    void ClosePanel(std::function<void()> closeAc = {});

    Node Layout() override;

protected:
    void Awake() override;

private:
    void SavePlayTime();

    int64_t baseTime = 0;  ///< Whole seconds since launch at the last booking.
    Handle<Image> bgImge;
    Handle<SceneObject> notice;
    Handle<Label> LoadingTxt;
};

}  // namespace Ember
