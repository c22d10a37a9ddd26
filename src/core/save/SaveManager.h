#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/SaveData.h"

namespace Ember::Game::SaveNS {

/// Owns the save document for the whole process. Change `PlayerData()` in place, then call `SaveData()`.
/// Main thread only.
class SaveManager {
public:
    static constexpr uint32_t CurrentVersion = 1;
    static constexpr std::string_view Settings_Language = "Settings_Language";
    /// Asks `GameSaveSystem` for one more upload at the end of the frame.
    static inline bool DimondChangeDirty = false;

    static SaveManager& Instance();

    /// False until the launch has downloaded or created the document.
    bool HasPlayerData() const { return playerData.has_value(); }
    SaveNS::SaveData& PlayerData();
    void SetPlayerData(std::optional<SaveNS::SaveData> document) { playerData = std::move(document); }

    /// Counts the save and uploads the document, unless its version is 0. Never blocks.
    void SaveData();
    /// There has only ever been one version, so bringing a document up to date is saving it.
    void SaveVersionChange(uint32_t /*playerVersion*/, uint32_t /*currenceVersion*/) { SaveData(); }
    /// Starts the download of the document.
    void LoadData();

    /// Gains a positive amount or spends a negative one, saves and raises `RefreshMainGold`.
    /// False, with nothing changed, when the player holds too little.
    bool TryChangeGolds(int gold);
    /// The same with `RefreshMainDimond`. `isSave` uploads once more when the frame's other changes are in.
    bool TryChangeDimonds(int dimond, bool isSave = true);
    /// Books a run's kills and saves. Returns the kills of all runs.
    uint64_t AddSkillNumber(uint64_t skillNumber);

    /// One of `Strings::languages`, kept in the preferences; any other code counts as "en".
    static void SetLanguage(std::string_view language);
    /// The system's language until one is set.
    static std::string_view GetLanguage();

    // A copy of the document in the preferences, for a channel that has no cloud save.

    static constexpr std::string_view SaveTag = "survival_save_data";
    static constexpr std::string_view SavePartialTag = "survival_save_partial_data";
    /// The copy's version, or 0 without one.
    static uint32_t GetVersion();
    static void DeleteSave();
    /// Deletes the copy but keeps its text, which `RecoveryData` puts back and returns.
    static void DeleteKeyAndReserve();
    static std::string RecoveryData();

private:
    std::optional<SaveNS::SaveData> playerData;
};

/// Short for `SaveManager::Instance().PlayerData()`.
inline SaveData& PlayerData() {
    return SaveManager::Instance().PlayerData();
}

}  // namespace Ember::Game::SaveNS
