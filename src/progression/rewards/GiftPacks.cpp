/*
 * Decides which gift packs the player is offered. Packs arrive through ReceiveGiftPacks, and the
 * getters filter the stored list anew on each call, so time, purchases and progress are judged as
 * they stand. A pack's extradata reads as condition;type;limit, where the condition is a list of
 * keyword terms tested against the save. Text that does not parse throws Malformed in the helpers,
 * comes out of the condition functions as an empty optional, and ends with the filter leaving the
 * pack out.
 */
#include "progression/rewards/GiftPacks.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/common/GameCommon.h"
#include "core/events/EventManager.h"
#include "core/publishing/AdAndPurchase.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/base/TextUtil.h"
#include "engine/platform/Calendar.h"
#include "progression/TemporaryValue.h"

namespace Ember::Game::UINS::UIHelper {
namespace {

using SaveNS::SaveData;
using TarnwellSDK::CouldGiftOne;

struct Malformed {};

/// The text between the separators numbered `index` and `index` + 1.
std::optional<std::string_view> Part(std::string_view text, char separator, int index) {
    // Each round drops one part and its separator: in a;b;c, index 1 leaves b;c and returns b,
    // while index 3 runs out of separators and returns nothing.
    for (; index > 0; --index) {
        const size_t next = text.find(separator);
        if (next == text.npos) return std::nullopt;
        text.remove_prefix(next + 1);
    }
    return text.substr(0, text.find(separator));
}

// A missing part throws just as one that is no number does.
template <class Number>
Number Parse(std::optional<std::string_view> text) {
    const auto number = text ? TextUtil::Parse<Number>(*text) : std::nullopt;
    if (!number) throw Malformed{};
    return *number;
}

// Part 0 of a term is the keyword, so numbers start at position 1: in keyword,2,3, Int(1) is 2 and
// Int(2) is 3.
struct Arguments {
    std::string_view term;

    uint64_t Count() const { return Parse<uint64_t>(Part(term, ',', 1)); }
    int Int(int position = 1) const { return Parse<int>(Part(term, ',', position)); }
    float Real() const { return Parse<float>(Part(term, ',', 1)); }
};

int TotalEquipLevel(const SaveData& save) {
    int total = 0;
    for (const auto& [id, level] : save.unLockEquip) total += level;
    return total;
}

int EquipCountFrom(const SaveData& save, int level) {
    return static_cast<int>(
        std::ranges::count_if(save.unLockEquip, [&](const auto& entry) { return entry.second >= level; }));
}

// The starting gold was never gained, so a player may hold more than the total.
uint64_t Spent(uint64_t gained, uint64_t held) {
    // The numbers are unsigned, so held is capped at gained: 500 gained and 700 held give 0
    // instead of wrapping to a huge number.
    return gained - std::min(held, gained);
}

bool OwnsRole(const SaveData& save, int id) {
    // A role without an entry counts as having 1 step left, and so as not owned.
    return save.unlockedRoles.GetOr(id, 1) < 1;
}

struct Keyword {
    std::string_view text;
    bool (*holds)(const SaveData&, Arguments);
};

// The first that a term contains decides.
// clang-format off
constexpr Keyword keywords[] = {
    {"通关次数", [](const SaveData& s, Arguments a) { return s.passNumber >= a.Count(); }},
    {"无尽模式等级", [](const SaveData& s, Arguments a) { return s.endlessMaxLevel >= a.Count(); }},
    {"获得总金币", [](const SaveData& s, Arguments a) { return s.totalCoins >= a.Count(); }},
    {"获得总钻石", [](const SaveData& s, Arguments a) { return s.totalDiamonds >= a.Count(); }},
    {"当前剩余金币", [](const SaveData& s, Arguments a) { return s.coins < a.Count(); }},
    {"当前剩余钻石", [](const SaveData& s, Arguments a) { return s.diamonds < a.Count(); }},
    {"消费总金币", [](const SaveData& s, Arguments a) { return Spent(s.totalCoins, s.coins) >= a.Count(); }},
    {"消费总钻石", [](const SaveData& s, Arguments a) { return Spent(s.totalDiamonds, s.diamonds) >= a.Count(); }},
    {"装备总等级", [](const SaveData& s, Arguments a) { return TotalEquipLevel(s) >= a.Int(); }},
    {"装备等级数量", [](const SaveData& s, Arguments a) { return EquipCountFrom(s, a.Int(1)) >= a.Int(2); }},
    {"杀敌数量", [](const SaveData& s, Arguments a) { return static_cast<float>(s.ekPoint) >= a.Real(); }},
    {"是否有皮肤", [](const SaveData& s, Arguments a) { return OwnsRole(s, a.Int()); }},
    {"是否没有皮肤", [](const SaveData& s, Arguments a) { return !OwnsRole(s, a.Int()); }},
    {"白色装备通关", [](const SaveData& s, Arguments a) { return s.level1EquipPass.contains(a.Int()); }},
    {"开金箱子次数", [](const SaveData& s, Arguments a) { return s.openGoldBoxTime >= a.Int(); }},
    {"今日看广告", [](const SaveData& s, Arguments a) { return s.dailyTaskAd >= a.Int(); }},
    {"连续通关失败次数", [](const SaveData& s, Arguments a) { return s.continuefailNumber >= a.Int(); }},
};
// clang-format on

bool IsOffered(const CouldGiftOne& pack, GiftType type) {
    const int64_t now = GameCommon::TimeToTimesTamp(Calendar::Now());
    // Both ends of the window count as inside. Outside it, extradata is not read, so a malformed
    // pack goes unreported until its time.
    if (now < pack.starttime || now > pack.endtime) return false;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a text always has a first part
    const auto meetsCondition = CouldGiftCondition(*Part(pack.extradata, ';', 0));
    if (!meetsCondition) throw Malformed{};
    const auto packType = static_cast<GiftType>(Parse<int>(Part(pack.extradata, ';', 1)));
    const int limit = Parse<int>(Part(pack.extradata, ';', 2));
    const auto& taken = SaveNS::PlayerData().couldGiftBuy;
    // With a limit of 2, a pack taken once is still offered and one taken twice is not. While the
    // purchase record is absent, the limit is not consulted.
    return *meetsCondition && (taken.IsAbsent() || taken.GetOr(pack.activityid) < limit) &&
           (type == GiftType::Any || type == packType);
}

}  // namespace

std::optional<bool> ConditionsOne(std::string_view term) try {
    for (const Keyword& keyword : keywords) {
        if (term.find(keyword.text) != term.npos) return keyword.holds(SaveNS::PlayerData(), {term});
    }
    // A term without a known keyword sets no condition.
    return true;
} catch (const Malformed&) {
    return std::nullopt;
}

std::optional<bool> CouldGiftCondition(std::string_view text) {
    // One | anywhere makes the whole text a list of alternatives, and & then no longer separates.
    const bool anySuffices = text.find('|') != text.npos;
    for (int index = 0; const auto term = Part(text, anySuffices ? '|' : '&', index); ++index) {
        const auto holds = ConditionsOne(*term);
        // The first term that settles the outcome ends the loop: a true one among alternatives, a
        // false one otherwise, or a malformed one. Terms after it are not read.
        if (!holds || *holds == anySuffices) return holds;
    }
    // Nothing settled it: either no alternative held, or every required term did.
    return !anySuffices;
}

GiftList CouldGiftFiltration(std::span<const CouldGiftOne> list, GiftType type) {
    GiftList offered;
    for (const CouldGiftOne& pack : list) {
        // Caught per pack, so one malformed pack does not hide the others.
        try {
            if (IsOffered(pack, type)) offered.push_back(pack);
        } catch (const Malformed&) {
            Log::Warning("gift pack {} is malformed and is not offered: {}", pack.activityid, pack.extradata);
        }
    }
    return offered;
}

void RequestGiftPacks() {
    AdAndPurchase::GetCouldGift(ReceiveGiftPacks);
}

void ReceiveGiftPacks(GiftList packs) {
    // Stored before the notices, so a listener that asks for gifts gets the new list.
    TemporaryValue::CouldGifts = std::move(packs);
    EventManager::Notice(EventType::RefreshPermanentGift);
    EventManager::Notice(EventType::RefreshLimitGift);
}

GiftList GetShopGift() {
    return CouldGiftFiltration(TemporaryValue::CouldGifts, GiftType::Shop);
}

GiftList GetLimitGift() {
    return CouldGiftFiltration(TemporaryValue::CouldGifts, GiftType::Limited);
}

GiftList GetAllCouldGift() {
    return CouldGiftFiltration(TemporaryValue::CouldGifts, GiftType::Any);
}

GiftList GetPermanentGift() {
    return {};
}

std::string GiftCountdown(TimeSpan left) {
    // A time already past shows as 0:00:00.
    left = std::max(left, TimeSpan{});
    const std::string clock = fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    // 1 day, 2 hours, 3 minutes and 4 seconds gives 1d2:03:04.
    return left.Days() == 0 ? clock : fmt::format("{}d{}", left.Days(), clock);
}

}  // namespace Ember::Game::UINS::UIHelper
