/*
 * Holds the one save document and the ways to change and store it. A change of coins or diamonds
 * passes through `TryChange`, then `SaveData`, which counts the save and leaves the upload to
 * `AdAndPurchase`, and last an event tells the listeners. `SetPlayerData` must have supplied a
 * document before any of that. The language and the spare copy live in the preferences and do not
 * need it.
 */
#include "core/save/SaveManager.h"

#include <algorithm>

#include "core/common/GameCommon.h"
#include "core/events/EventManager.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/Counters.h"
#include "engine/base/Log.h"
#include "engine/base/Require.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "localization/Strings.h"

namespace Ember::Game::SaveNS {
namespace {

using UINS::EventType;

constexpr std::string_view fallbackLanguage = "en";
/// The stored value that follows the system; the others count through `Strings::languages` from 1.
constexpr int followSystem = 0;
constexpr std::string_view reserveTag = "survival_save_data1";

/// A gain stops at the type's limit, where wrapping would take everything away.
template <class Amount>
bool TryChange(Amount& held, Amount& everGained, int change) {
    // Widened first, as the smallest int has no positive counterpart in int.
    const auto amount = static_cast<Amount>(std::abs(int64_t{change}));
    if (change > 0) {
        AddCapped(held, amount);
        AddCapped(everGained, amount);
        return true;
    }
    // The amounts are unsigned, so spending 50 out of 30 would wrap to a huge sum; the check has
    // to come first. A change of 0 passes and alters nothing.
    if (held < amount) return false;
    held -= amount;
    return true;
}

std::string_view SystemLanguageCode() {
    switch (GetSystemLanguage()) {
        case SystemLanguage::ChineseSimplified: return "cn";
        case SystemLanguage::ChineseTraditional: return "zh";
        case SystemLanguage::Japanese: return "jap";
        case SystemLanguage::Korean: return "kor";
        default: return fallbackLanguage;
    }
}

}  // namespace

SaveManager& SaveManager::Instance() {
    static SaveManager instance;
    return instance;
}

SaveData& SaveManager::PlayerData() {
    if (!playerData) FailPrecondition("the save document has been loaded");
    return *playerData;
}

void SaveManager::SaveData() {
    SaveNS::SaveData& document = PlayerData();
    if (document.version == 0) return GameCommon::LogError("存档数据为空", /*editor=*/true);
    ++document.saveTime;
    document.version = CurrentVersion;
    AdAndPurchase::SaveGame();
}

void SaveManager::LoadData() {
    AdAndPurchase::LoadGame();
}

bool SaveManager::TryChangeGolds(int gold) {
    if (!TryChange(PlayerData().coins, PlayerData().totalCoins, gold)) return false;
    SaveData();
    UINS::EventManager::Notice(EventType::RefreshMainGold);
    return true;
}

bool SaveManager::TryChangeDimonds(int dimond, bool isSave) {
    if (!TryChange(PlayerData().diamonds, PlayerData().totalDiamonds, dimond)) return false;
    SaveData();
    UINS::EventManager::Notice(EventType::RefreshMainDimond);
    if (isSave) DimondChangeDirty = true;
    return true;
}

uint64_t SaveManager::AddSkillNumber(uint64_t skillNumber) {
    SaveNS::SaveData& document = PlayerData();
    AddCapped(document.ekPoint, skillNumber);
    AddCapped(document.dailyTaskKill, static_cast<int>(skillNumber));
    Log::Info("击杀怪物总数:{}", document.ekPoint);
    SaveData();
    return document.ekPoint;
}

void SaveManager::SetLanguage(std::string_view language) {
    const auto known = std::ranges::find(Strings::languages, language);
    // The fallback has to be in `Strings::languages`, or this call would repeat itself without
    // end.
    if (known == Strings::languages.end()) return SetLanguage(fallbackLanguage);
    // Index 2 is stored as 3, which keeps 0 free for following the system. Stored numbers depend
    // on the order of `Strings::languages`, so reordering it would change the language players
    // have chosen.
    Preferences::SetInt(Settings_Language, static_cast<int>(known - Strings::languages.begin()) + 1);
}

std::string_view SaveManager::GetLanguage() {
    const int stored = Preferences::GetInt(Settings_Language, followSystem);
    if (stored == followSystem) return SystemLanguageCode();
    // A stored number outside the list gives the fallback instead of reading past the end.
    return stored >= 1 && stored <= std::ssize(Strings::languages) ? Strings::languages[stored - 1] : fallbackLanguage;
}

uint32_t SaveManager::GetVersion() {
    // A copy that cannot be read counts as version 0 too.
    const auto copy = SaveNS::SaveData::FromJson(Preferences::GetString(SaveTag));
    return copy ? copy->version : 0;
}

void SaveManager::DeleteSave() {
    Preferences::DeleteKey(SaveTag);
}

void SaveManager::DeleteKeyAndReserve() {
    // The text has to be copied before `DeleteSave` removes it.
    Preferences::SetString(reserveTag, Preferences::GetString(SaveTag));
    DeleteSave();
}

std::string SaveManager::RecoveryData() {
    std::string copy = Preferences::GetString(reserveTag);
    // The reserve itself stays in place, so this can be repeated.
    Preferences::SetString(SaveTag, copy);
    return copy;
}

}  // namespace Ember::Game::SaveNS
