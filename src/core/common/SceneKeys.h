#pragma once

#include <string_view>

/// The addresses of the game's three scenes.
namespace Ember::SceneKeys {

inline constexpr std::string_view start = "Start";
inline constexpr std::string_view hall = "Hall";
inline constexpr std::string_view battle = "Battle";

}  // namespace Ember::SceneKeys
