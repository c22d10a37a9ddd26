/*
 * Turns the save document into one line of JSON and back. `ForEachField` is the single list of
 * stored fields: `ToJson` runs it with a `Write` overload for each kind of field, `FromJson` with
 * the matching `Read`, so the two directions cannot list different fields. Empty texts and absent
 * collections are written as `null`, which `Read` accepts for them and leaves at the default. One
 * value that does not fit makes `FromJson` give up the whole document.
 */
#include "core/save/SaveData.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "engine/base/TextUtil.h"

namespace Ember::Game::SaveNS {
namespace {

using Json = nlohmann::ordered_json;

/// Calls `visit(name, field)` for the fields in their stored order.
template <class Document, class Visitor>
void ForEachField(Document& document, const Visitor& visit) {
// The member's own name becomes the JSON name, so renaming a member changes the stored format, and
// a member missing from this list is neither written nor read.
#define FIELD(name) visit(#name, document.name)
    FIELD(version);
    FIELD(saveTime);
    FIELD(userOnceId);
    FIELD(totalCoins);
    FIELD(coins);
    FIELD(totalDiamonds);
    FIELD(diamonds);
    FIELD(ekPoint);
    FIELD(useRole);
    FIELD(passNumber);
    FIELD(passMianMapNumber);
    FIELD(passEndlessNumber);
    FIELD(enterGameNumber);
    FIELD(adAllClick);
    FIELD(isComments);
    FIELD(musicVolume);
    FIELD(soundVolume);
    FIELD(showEffect);
    FIELD(showJoyForce);
    FIELD(showDamage);
    FIELD(highPerformace);
    FIELD(unlockedRoles);
    FIELD(unlockedTalents);
    FIELD(unlockedMaps);
    FIELD(unlockedAchivements);
    FIELD(unlockedHandbooks);
    FIELD(unlockedPropertys);
    FIELD(unlockItems);
    FIELD(isUnlockEndlessMode);
    FIELD(endlessMaxLevel);
    FIELD(payAmount);
    FIELD(upgradeCount);
    FIELD(upgradeCoins);
    FIELD(GuideStep);
    FIELD(AfrialRebornTime);
    FIELD(onGameStart);
    FIELD(dailyTaskTime);
    FIELD(dailyTaskLevel);
    FIELD(dailyTaskKill);
    FIELD(dailyTaskAd);
    FIELD(dailyTaskPassStageNumer);
    FIELD(dailyTaskStartStagenumber);
    FIELD(getDailyTaskLevel);
    FIELD(getDailyTaskSkill);
    FIELD(getDailyTaskAd);
    FIELD(getDailyTaskPassStageNumer);
    FIELD(getDailyTaskStartStagenumber);
    FIELD(getDailyTaskAll);
    FIELD(playTime);
    FIELD(playDay);
    FIELD(event3Min);
    FIELD(event15Min);
    FIELD(event30Min);
    FIELD(login2Day);
    FIELD(unLockActiveSkill);
    FIELD(equipActiveSkill);
    FIELD(unlockSkillNumber);
    FIELD(unLockEquip);
    FIELD(equipEquip);
    FIELD(equipFrame);
    FIELD(UnLockEquipFrameDrop);
    FIELD(sevenSignDay);
    FIELD(sevenSignTime);
    FIELD(goldenBox);
    FIELD(sliveBox);
    FIELD(silverTime);
    FIELD(silverAdTime);
    FIELD(goldenTime);
    FIELD(goldAdTime);
    FIELD(adPopUpTime);
    FIELD(couldGiftBuy);
    FIELD(level1EquipPass);
    FIELD(openGoldBoxTime);
    FIELD(continuefailNumber);
    FIELD(monthCardLow);
    FIELD(monthCardLowDayReward);
    FIELD(monthCardMiddle);
    FIELD(monthCardMiddleDayReward);
    FIELD(monthCardHigh);
    FIELD(monthCardHighDayReward);
    FIELD(isOpenSpeed);
    FIELD(battlePassEndTime);
    FIELD(isBattlePassBuy);
    FIELD(battlePassExp);
    FIELD(battlePassNomalRecived);
    FIELD(battlePassUpRecived);
    FIELD(newAdCardEndTime);
    FIELD(newAdCardReciveTime);
    FIELD(newSpeedAgentCardEndTime);
    FIELD(newSpeedAgentCardReciveTime);
    FIELD(PiggyBankDimond);
    FIELD(isComment);
    FIELD(removeAd);
#undef FIELD
}

template <class Number>
requires std::is_arithmetic_v<Number> Json Write(Number number) {
    return number;
}

/// By way of its shortest text, or 0.1f would be stored as 0.10000000149011612.
Json Write(float number) {
    // JSON has no infinity or NaN, so those are stored as 0.
    return std::isfinite(number) ? TextUtil::Parse<double>(fmt::to_string(number)).value_or(0.0) : 0.0;
}

Json Write(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

Json Write(const SaveSet& set) {
    // An empty set that was read from [] has `present` set and goes out as [] again, not as
    // `null`.
    return set.IsAbsent() ? Json() : Json(Json::array_t(set.begin(), set.end()));
}

template <class Key, class Value>
Json Write(const SaveMap<Key, Value>& map) {
    Json object = map.IsAbsent() ? Json() : Json::object();
    // JSON names are texts, so key 3 with value 7 becomes "3":7.
    for (const auto& [key, value] : map) object[fmt::to_string(key)] = value;
    return object;
}

// Each `Read` is false when the value does not fit the field.

bool Read(const Json& json, bool& flag) {
    if (json.is_boolean()) flag = json.get<bool>();
    return json.is_boolean();
}

template <std::integral Integer>
bool Read(const Json& json, Integer& number) {
    if (!json.is_number_integer()) return false;
    number = json.get<Integer>();
    // A number above the range of `int64_t` can only be compared unsigned. For a `uint8_t`, 300
    // has by now been cut to 44, but the false returned here makes `FromJson` drop the document.
    return json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                     : std::in_range<Integer>(json.get<int64_t>());
}

bool Read(const Json& json, float& number) {
    // The range is checked on the double first, because a value such as 1e39 has no finite float
    // to convert to.
    if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) return false;
    number = json.get<float>();
    return true;
}

bool Read(const Json& json, std::string& text) {
    if (json.is_string()) text = json.get<std::string>();
    return json.is_string() || json.is_null();
}

bool Read(const Json& json, SaveSet& set) {
    if (!json.is_array()) return json.is_null();
    set.present = true;
    for (const Json& element : json) {
        int id = 0;
        if (!Read(element, id)) return false;
        set.insert(id);
    }
    return true;
}

template <class Key, class Value>
bool Read(const Json& json, SaveMap<Key, Value>& map) {
    if (!json.is_object()) return json.is_null();
    map.present = true;
    for (const auto& [name, value] : json.items()) {
        std::optional<Key> key;
        if constexpr (std::integral<Key>) {
            key = TextUtil::Parse<Key>(name);
        } else {
            key = name;
        }
        if (!key || !Read(value, map[*key])) return false;
    }
    return true;
}

const Json* FindMember(const Json& object, const std::string& name) {
    // An exact name wins over an earlier one that differs only in case.
    if (object.contains(name)) return &object[name];
    const std::string lowerName = TextUtil::ToLower(name);
    for (const auto& member : object.items()) {
        if (TextUtil::ToLower(member.key()) == lowerName) return &member.value();
    }
    return nullptr;
}

/// Leaves out whatever lies deeper than any field reaches, so that no text can nest the stack to death.
Json ParseShallow(std::string_view text) {
    constexpr int deepestLevel = 2;
    // Level 0 is the document, 1 the value of a field and 2 an entry of a set or map.
    const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth <= deepestLevel; };
    // Broken text gives a discarded value instead of an exception, and the test for an object in
    // `FromJson` turns that away.
    return Json::parse(text, keep, /*allow_exceptions=*/false);
}

}  // namespace

SaveData SaveData::NewPlayer() {
    // The version must not be 0, or `SaveManager::SaveData` would refuse the document. Bit 0 of
    // `unlockSkillNumber` opens the first skill slot. Fields not named here stay at their
    // defaults.
    return {.version = SaveManager::CurrentVersion,
            .coins = 500,
            .musicVolume = 100,
            .soundVolume = 50,
            .showEffect = true,
            .showDamage = true,
            .highPerformace = true,
            .unlockSkillNumber = 1};
}

std::string SaveData::ToJson() const {
    Json object = Json::object();
    ForEachField(*this, [&](const char* name, const auto& field) { object[name] = Write(field); });
    // Reading a document without it leaves the default of 0, so nothing is lost.
    if (removeAd == 0) object.erase("removeAd");
    // Replacing bytes that are not valid UTF-8 keeps `dump` from throwing on a damaged text.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SaveData> SaveData::FromJson(std::string_view json) {
    const Json object = ParseShallow(json);
    if (!object.is_object()) return std::nullopt;

    SaveData document;
    bool fits = true;
    ForEachField(document, [&](const char* name, auto& field) {
        // A missing member keeps its default and does not count as a misfit, so a document without
        // a version gets 0.
        if (const Json* member = FindMember(object, name)) fits = Read(*member, field) && fits;
    });
    return fits ? std::optional(std::move(document)) : std::nullopt;
}

}  // namespace Ember::Game::SaveNS
