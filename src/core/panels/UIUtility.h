#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Ember::Game::UINS::UIUtility {

/// The screen is at least 1.7 times as high as it is wide.
bool IsPhone();
/// The game follows the rules of its Android edition wherever it runs.
constexpr bool IsAndroid() {
    return true;
}

/// The text inside a colour tag. `colorStr` is RRGGBB.
std::string TextColor(std::string_view colorStr, std::string_view text);
std::string TextColor(Color color, std::string_view text);

/// Every bit of `number` is set in `allNumber`.
constexpr bool HaveThisNumberBinary(int number, int allNumber) {
    return (number & ~allNumber) == 0;
}

}  // namespace Ember::Game::UINS::UIUtility
