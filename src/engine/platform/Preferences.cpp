/*
 * Keeps the settings as one JSON object in memory, read from the file on first use. Getters look a
 * key up through `Find` and check its kind; setters go through `Set`, which writes the whole file
 * when something changed. If writing fails, the error is logged and the new value still holds in
 * memory.
 */
#include "engine/platform/Preferences.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Ember::Preferences {
namespace {

using Json = nlohmann::json;

std::optional<Json> loaded;

std::filesystem::path File() {
    return Paths::PlayerFolder() / "preferences.json";
}

Json& Values() {
    if (loaded) return *loaded;
    // A missing file counts as "{}". Without exceptions a broken text parses to a discarded value,
    // which is not an object and so is replaced below.
    loaded = Json::parse(Files::Read(File()).value_or("{}"), nullptr, /*allow_exceptions=*/false);
    if (!loaded->is_object()) {
        Log::Warning("{} is damaged; using the default preferences", File().string());
        loaded = Json::object();
    }
    return *loaded;
}

// A missing key gives a null value, which fails the getters' checks of kind and so leads to the
// fallback.
const Json& Find(std::string_view key) {
    static const Json missing;
    const auto member = Values().find(key);
    return member == Values().end() ? missing : *member;
}

void Write() {
    try {
        // Invalid UTF-8 in a string is replaced, where the default would throw.
        Files::Replace(File(), Values().dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& error) {
        Log::Error("cannot write the preferences: {}", error.what());
    }
}

void Set(std::string_view key, Json value) {
    // JSON numbers compare equal across kinds, so 1 equals 1.0. The second test lets such a change
    // through, because `GetInt` accepts only a stored integer.
    if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
    Values()[std::string(key)] = std::move(value);
    Write();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Find(key).is_number_integer() ? Find(key).get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return Find(key).is_number() ? Find(key).get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).is_string() ? Find(key).get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool HasKey(std::string_view key) {
    return Values().contains(key);
}

void DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) Write();
}

void Reset() {
    loaded.reset();
}

}  // namespace Ember::Preferences
