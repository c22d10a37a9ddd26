/*
 * Finds the two folders on first use and remembers them, unless a setter has given them before. An
 * empty path means "not known yet", so setting one brings the search back.
 */
#include "engine/platform/Paths.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace Ember::Paths {
namespace {

namespace fs = std::filesystem;

fs::path assets;
fs::path playerFolder;

// Takes ownership of SDL's string and frees it, also when an exception is thrown.
fs::path TakePath(char* fromSdl, std::string_view what) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(fromSdl, SDL_free);
    if (!text) throw std::runtime_error("cannot find " + std::string(what) + ": " + SDL_GetError());
    return fs::path(text.get()).parent_path();  // Drops the closing separator.
}

fs::path FindAssets() {
    const fs::path programs = TakePath(SDL_GetBasePath(), "the game's folder");
    const fs::path beside = programs / "assets";
    const fs::path installed = programs.parent_path() / "share/emberfield/assets";
    // The folder beside the program wins when it exists, and is also the answer when neither does.
    return !is_directory(beside) && is_directory(installed) ? installed : beside;
}

}  // namespace

const fs::path& Assets() {
    if (assets.empty()) assets = FindAssets();
    return assets;
}

void SetAssets(fs::path folder) {
    assets = std::move(folder);
}

const fs::path& PlayerFolder() {
    if (playerFolder.empty()) playerFolder = TakePath(SDL_GetPrefPath(nullptr, "Emberfield"), "the player's folder");
    std::error_code ignored;  // Whoever then writes a file there reports the failure.
    // Runs on each call, so a folder deleted meanwhile is made again.
    create_directories(playerFolder, ignored);
    return playerFolder;
}

void SetPlayerFolder(fs::path folder) {
    playerFolder = std::move(folder);
}

}  // namespace Ember::Paths
