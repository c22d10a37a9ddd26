#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Numbers the agents' tags, of which a process may have 32, in the order they are first asked for. Main thread only.
namespace Ember::Pelagon::Shoalgrid::TagMaskUtility {

/// What a behaviour without a tag filter heeds.
inline constexpr uint32_t anyTag = 0x7FFFFFFF;

uint8_t TagToInt(std::string_view tag);
uint32_t GetTagMask(std::span<const std::string> tags);

}  // namespace Ember::Pelagon::Shoalgrid::TagMaskUtility
