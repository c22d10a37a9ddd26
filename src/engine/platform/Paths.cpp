#include "engine/platform/Paths.h"

#include <memory>

#include <SDL.h>

namespace Ember::Paths {
namespace {

std::filesystem::path assets;
std::filesystem::path playerFolder;

std::filesystem::path Take(char* sdlPath) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(sdlPath, &SDL_free);
    return owned ? owned.get() : ".";
}

}  // namespace

const std::filesystem::path& Assets() {
    if (assets.empty()) {
        const auto programFolder = Take(SDL_GetBasePath());
        const auto installed = programFolder / "../share/emberfield/assets";
        assets = !exists(programFolder / "assets") && exists(installed) ? installed : programFolder / "assets";
    }
    return assets;
}

void SetAssets(std::filesystem::path folder) {
    assets = std::move(folder);
}

const std::filesystem::path& PlayerFolder() {
    if (playerFolder.empty()) playerFolder = Take(SDL_GetPrefPath("", "Emberfield"));
    std::error_code reportedOnFirstWrite;
    create_directories(playerFolder, reportedOnFirstWrite);
    return playerFolder;
}

void SetPlayerFolder(std::filesystem::path folder) {
    playerFolder = std::move(folder);
}

}  // namespace Ember::Paths
