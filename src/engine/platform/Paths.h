#pragma once

#include <filesystem>

namespace Ember::Paths {

/// The built files: `assets` beside the executable or, once installed, `../share/emberfield/assets`.
const std::filesystem::path& Assets();
void SetAssets(std::filesystem::path folder);

/// Where the save, the preferences and the analytics live: the user's preference folder unless another was set.
/// The folder is created when it is first asked for.
const std::filesystem::path& PlayerFolder();
/// Call it before anything reads the player's files.
void SetPlayerFolder(std::filesystem::path folder);

}  // namespace Ember::Paths
