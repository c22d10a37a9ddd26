#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Ember {

/// Lets its object outlive the scene.
class DontDestroyUI : public Component {
protected:
    void Awake() override { Owner().DontDestroyOnLoad(); }
};

/// Where a channel with accounts reports its logins; this one has none. The first lives for the whole process, and
/// any later one destroys its object.
class KestrowLoginPanel : public Component {
public:
    static inline Handle<KestrowLoginPanel> Instance;

    /// Ends when the preferences say that the player is logged in.
    static Routine WaitLogin();

    void InitSDKSuccessful() {}
    void InitSDKFaild() {}
    void OnLoginSuccess() {}
    void OnLoginFailed() {}

protected:
    void Awake() override;
};

/// Marks the start menu; it has no behaviour.
class StartMenuTest : public Component {};

struct AdjustData {
    std::vector<Handle<RectTransform>> adjustGos;
    float adjustSize = 0;
    float offsetDst = 0;
};

/// Holds a channel's adjustments to a layout; it has no behaviour.
class AdjustUI : public Component {
public:
    std::vector<AdjustData> datas;
    std::vector<AdjustData> offset;
};

}  // namespace Ember
