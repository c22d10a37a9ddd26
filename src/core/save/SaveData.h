#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Ember::Game::SaveNS {

/// An ordinary container to the game, so nobody checks for null. In the stored document it is `null` until it holds
/// something, unless it was read as an empty one.
template <class Container>
struct SaveCollection : Container {
    using Container::Container;
    using Container::operator=;

    bool IsAbsent() const { return !present && this->empty(); }

    bool present = false;
};

using SaveSet = SaveCollection<std::set<int>>;

template <class Key, class Value>
struct SaveMap : SaveCollection<std::map<Key, Value>> {
    using SaveCollection<std::map<Key, Value>>::SaveCollection;

    /// Reads without inserting, as `[]` would.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const auto entry = this->find(key);
        return entry == this->end() ? fallback : entry->second;
    }
};

/// All that is kept of a player. The fields' names and order are the stored format, misspellings included.
/// Moments are `DateTime::ToString` texts in local time unless marked UTC; an empty text is stored as `null`.
struct SaveData {
    uint32_t version = 0;   ///< A document whose version is 0 is never saved.
    uint64_t saveTime = 0;  ///< Counts the saves.
    std::string userOnceId;

    // Wealth and record
    uint64_t totalCoins = 0;  ///< Ever gained.
    uint64_t coins = 0;
    uint32_t totalDiamonds = 0;  ///< Ever gained.
    uint32_t diamonds = 0;
    uint64_t ekPoint = 0;  ///< Kills over all runs.
    int useRole = 0;
    uint64_t passNumber = 0;  ///< Stages cleared.
    uint64_t passMianMapNumber = 0;
    uint64_t passEndlessNumber = 0;
    uint64_t enterGameNumber = 0;  ///< Settlements reached.
    uint64_t adAllClick = 0;
    bool isComments = false;

    // Settings
    int musicVolume = 0;  ///< 0 to 100.
    int soundVolume = 0;  ///< 0 to 100.
    bool showEffect = false;
    bool showJoyForce = false;  ///< Show the joystick.
    bool showDamage = false;
    bool highPerformace = false;  ///< 60 frames a second and the full horde.

    // Progress
    SaveMap<int, int> unlockedRoles;  ///< Role id to adverts still needed; 0 or less is owned.
    SaveSet unlockedTalents;
    SaveSet unlockedMaps;
    SaveSet unlockedAchivements;
    SaveSet unlockedHandbooks;
    SaveMap<int, uint8_t> unlockedPropertys;  ///< `RolePropertyType` to power-up level.
    SaveSet unlockItems;
    bool isUnlockEndlessMode = false;
    uint32_t endlessMaxLevel = 0;
    float payAmount = 0;
    int upgradeCount = 0;          ///< Power-up levels bought; raises their price.
    int upgradeCoins = 0;          ///< Spent on power-ups; a reset gives it back.
    int GuideStep = 0;             ///< 100: battle tutorial done, 200: hall, 300: all.
    std::string AfrialRebornTime;  ///< UTC.
    bool onGameStart = false;

    // Today's tasks: the counters, then whether each reward was taken
    std::string dailyTaskTime;  ///< Of the last daily reset, UTC.
    int dailyTaskLevel = 0;
    int dailyTaskKill = 0;
    int dailyTaskAd = 0;
    int dailyTaskPassStageNumer = 0;
    int dailyTaskStartStagenumber = 0;
    bool getDailyTaskLevel = false;
    bool getDailyTaskSkill = false;  ///< The reward for kills.
    bool getDailyTaskAd = false;
    bool getDailyTaskPassStageNumer = false;
    bool getDailyTaskStartStagenumber = false;
    bool getDailyTaskAll = false;

    // Play time, and which of its milestones were reported
    int64_t playTime = 0;  ///< Seconds.
    int64_t playDay = 0;
    int event3Min = 0;
    int event15Min = 0;
    int event30Min = 0;
    int login2Day = 0;

    // Skills and equipment
    SaveSet unLockActiveSkill;
    SaveMap<int, int> equipActiveSkill;      ///< Slot index to skill id.
    int unlockSkillNumber = 0;               ///< Bit `i` is set when skill slot `i` is open.
    SaveMap<int, uint8_t> unLockEquip;       ///< Equipment id to level.
    SaveSet equipEquip;                      ///< Worn.
    SaveMap<int, int> equipFrame;            ///< Frame id to pieces held.
    SaveMap<int, int> UnLockEquipFrameDrop;  ///< Its keys are the frames that battle chests may drop.

    // Sign-in, chests and gifts
    int sevenSignDay = 0;
    std::string sevenSignTime;
    int goldenBox = 0;       ///< Unopened.
    int sliveBox = 0;        ///< Unopened.
    std::string silverTime;  ///< The day that `silverAdTime` counts adverts for.
    int silverAdTime = 0;
    std::string goldenTime;  ///< The day that `goldAdTime` counts adverts for.
    int goldAdTime = 0;
    std::string adPopUpTime;
    SaveMap<std::string, int> couldGiftBuy;  ///< Gift pack to times taken.
    SaveSet level1EquipPass;                 ///< Maps cleared in level-1 equipment.
    int openGoldBoxTime = 0;                 ///< Gold chests opened.
    int continuefailNumber = 0;              ///< Runs lost in a row.

    // Cards and the battle pass
    std::string monthCardLow;           ///< When the card ends.
    std::string monthCardLowDayReward;  ///< Its last daily claim.
    std::string monthCardMiddle;
    std::string monthCardMiddleDayReward;
    std::string monthCardHigh;
    std::string monthCardHighDayReward;
    bool isOpenSpeed = false;  ///< Battle speed-up.
    std::string battlePassEndTime;
    bool isBattlePassBuy = false;
    int battlePassExp = 0;
    SaveSet battlePassNomalRecived;
    SaveSet battlePassUpRecived;
    std::string newAdCardEndTime;
    std::string newAdCardReciveTime;
    std::string newSpeedAgentCardEndTime;
    std::string newSpeedAgentCardReciveTime;
    int PiggyBankDimond = 0;
    int isComment = 0;  ///< 1 once the rating prompt was answered.
    int removeAd = 0;   ///< 1 when adverts are removed. Stored only when it is not 0.

    /// What a new player starts with.
    static SaveData NewPlayer();

    /// One line of JSON.
    std::string ToJson() const;
    /// Matches names exactly, else ignoring case, and skips those it does not know. Nothing when the text is not a
    /// JSON object or a value does not fit its field.
    static std::optional<SaveData> FromJson(std::string_view json);

    bool operator==(const SaveData&) const = default;
};

}  // namespace Ember::Game::SaveNS
