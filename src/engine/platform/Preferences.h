#pragma once

#include <string>
#include <string_view>

/// Small settings kept in `preferences.json` in the player's folder. A change is written at once.
/// A key that is missing, or holds another kind of value, reads as the fallback. Main thread only.
namespace Ember::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Forgets what was read, so that the next use reads the file again.
void Reset();

}  // namespace Ember::Preferences
