#pragma once

#include <optional>

#include "core/save/SaveData.h"

namespace Ember::Playtest {

/// Notices when something that the player owns wraps round its type's range, or is overspent.
class WealthWatch {
public:
    /// Compares the save with how it was at the last call, and throws `Failure`.
    void Check();

private:
    std::optional<Game::SaveNS::SaveData> last;
};

}  // namespace Ember::Playtest
