/*
 * Gives each distinct tag a bit number by its place in a growing list, and builds masks from those
 * numbers.
 */
#include "battle/flock/TagMaskUtility.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Require.h"

namespace Ember::Pelagon::Shoalgrid::TagMaskUtility {

uint8_t TagToInt(std::string_view tag) {
    static std::vector<std::string> known;
    const auto number = std::ranges::find(known, tag) - known.begin();
    // An unknown tag gets the list's size as its number, so the 33rd is refused before it is
    // stored or shifted by 32.
    Require(number < std::numeric_limits<uint32_t>::digits, "every tag has a bit in a mask");
    if (number == std::ssize(known)) known.emplace_back(tag);
    return static_cast<uint8_t>(number);
}

uint32_t GetTagMask(std::span<const std::string> tags) {
    uint32_t mask = 0;
    for (const std::string& tag : tags) mask |= 1u << TagToInt(tag);
    return mask;
}

}  // namespace Ember::Pelagon::Shoalgrid::TagMaskUtility
