#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Strings.h"

namespace Ember::GameExtension {

using Strings::localizationPath;

inline std::string Get(std::string_view key) {
    return Strings::Get(key);
}

/// A seed that differs from frame to frame.
uint32_t GetCurrentTimeSeed();

/// What `GetGroupNameKey` gives for a name that no sound group has.
inline constexpr uint32_t noSoundKey = 0xFFFFFFFF;

/// The two reserved names, then the sound groups. A group's key is its index here.
const std::vector<std::string>& GetNonOrderedGroupNames();
uint32_t GetGroupNameKey(std::string_view groupName);

}  // namespace Ember::GameExtension
