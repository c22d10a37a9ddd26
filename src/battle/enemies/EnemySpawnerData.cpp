/*
 * Reads a map's spawn file into schedules, rejecting unsound values on the way, and packs them
 * into the blob that the spawner runs from. Parse hands each entry to ReadSchedule, which leaves
 * enemy, timing and tips to helpers of their own. ToBlobData then converts each proxy to an
 * EnemySpawnSchedule, and that is the moment when a random enemy is drawn. The conversion relies
 * on what the readers checked: a list of choices is not empty and an address fits its fixed
 * string.
 */
#include "battle/enemies/EnemySpawnerData.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/blob/BlobBuilder.h"
#include "engine/math/Random.h"

namespace Ember {
namespace {

using Schedule = EnemySpawnerData::EnemySpawnScheduleProxy;
using SpecialType = EnemySpawnerData::SpecialType;
using WarningType = EnemySpawnerData::WarningType;

/// Seconds that no run lasts.
constexpr float forever = 1e9f;

std::string ReadEnemyAddress(const DataNode& name) {
    std::string address = "enemies/" + name.As<std::string>();
    // The limit applies to the whole address, so the 8 characters of the prefix count as well.
    if (address.size() > FixedString64::capacity) name.Fail("the name is too long");
    return address;
}

void ReadEnemies(const DataNode& names, Schedule& schedule) {
    // An array means a random choice, even if it holds a single name.
    schedule.randomEnemy = names.IsArray();
    if (!schedule.randomEnemy) {
        schedule.referringEnemy = ReadEnemyAddress(names);
        return;
    }
    for (const DataNode& name : names.Items()) schedule.enemyRange.push_back(ReadEnemyAddress(name));
    if (schedule.enemyRange.empty()) names.Fail("there is no enemy to choose from");
}

template <class Range>
Range ReadRange(const DataNode& node) {
    const auto range = node.As<Range>();
    // Equal ends are allowed and give a fixed value: [5, 5] is always 5.
    if (range.x < 0 || range.y < range.x) node.Fail("expected [least, most], neither of them negative");
    return range;
}

void ReadTiming(const DataNode& node, Schedule& schedule) {
    // A moment stands for a single firing. With "at" 30 the schedule is active from second 30 on,
    // fires as its cooldown starts at 0, and then draws a cooldown of 1e9 seconds, which outlasts
    // the run.
    if (const auto moment = node.Find("at")) {
        schedule.timeDuration = {moment->As<float>(), forever};
        schedule.cdRange = Vec2(forever);
        return;
    }
    schedule.timeDuration = ReadRange<Vec2>(node["time"]);
    // The spawn clock advances in steps of a frame and would almost surely miss a single instant.
    // A single firing is written with "at" instead.
    if (schedule.timeDuration.x == schedule.timeDuration.y) node["time"].Fail("no frame falls in so short a time");
    schedule.cdRange = ReadRange<Vec2>(node["every"]);
}

void ReadTips(const DataNode& node, Schedule& schedule) {
    if (const auto type = node.Find("warning")) {
        schedule.warningTip = true;
        schedule.warningTipType =
            type->AsEnum<WarningType>({{"Boss", WarningType::Boss}, {"Stage", WarningType::Stage}});
        // Only a Stage warning reads "stage", and for that type it is required.
        if (schedule.warningTipType == WarningType::Stage) schedule.importantTipStage = node["stage"].As<int32_t>();
    }
    if (const auto type = node.Find("luck")) {
        schedule.specialTip = true;
        schedule.specialTipType = type->AsEnum<SpecialType>({{"Coin", SpecialType::Coin}});
    }
}

Schedule ReadSchedule(const DataNode& node, int32_t position) {
    // The position in the list serves as debugId, and a schedule without "count" makes one enemy
    // per firing before the curse.
    Schedule schedule{.debugId = position, .countPerCd = Int2(1)};
    ReadEnemies(node["enemy"], schedule);
    ReadTiming(node, schedule);
    ReadTips(node, schedule);
    if (const auto count = node.Find("count")) schedule.countPerCd = ReadRange<Int2>(*count);
    node.Read("important", schedule.important);
    node.Read("superBoss", schedule.isSuperBoss);
    node.Read("afterBoss", schedule.isSuperBossDieSpawner);
    return schedule;
}

}  // namespace

// Each conversion of a random schedule draws anew, so two blobs made from the same data can hold
// different enemies.
EnemySpawnerData::EnemySpawnScheduleProxy::operator EnemySpawnSchedule() const {
    const std::string& enemy =
        randomEnemy ? enemyRange.at(Random::Global().NextInt(static_cast<int>(enemyRange.size()))) : referringEnemy;
    // Designated initialisers have to follow the order in which EnemySpawnSchedule declares its
    // fields. The fields left out here are zeroed.
    return {.debugId = debugId,
            .important = important,
            .warningTip = warningTip,
            .WarningType = warningTipType,
            .importantTipStage = importantTipStage,
            .luckTip = specialTip,
            .specialTipType = specialTipType,
            .timeDuration = timeDuration,
            .referringEnemy = FixedString64(enemy),
            .cdRange = cdRange,
            .countPerCd = countPerCd,
            .isSuperBoss = isSuperBoss,
            .isSuperBossDieEnemy = isSuperBossDieSpawner};
}

std::shared_ptr<const EnemySpawnerData> EnemySpawnerData::Load(std::string_view name) {
    const auto file = Assets::Resolve(fmt::format("{}/{}.json", folder, name));
    return std::make_shared<EnemySpawnerData>(Parse(DataNode::ReadFile(file)));
}

EnemySpawnerData EnemySpawnerData::Parse(const DataNode& document) {
    EnemySpawnerData data;
    document.Read("difficulty", data.difficulty);
    document.Read("warningTipSpaceTime", data.warningTipSpaceTime);
    document.Read("luckTipSpaceTime", data.luckTipSpaceTime);
    document.Read("boss1MusicTime", data.boss1MusicTime);
    document.Read("boss2MusicTime", data.boss2MusicTime);
    document.Read("boss3Musictime", data.boss3Musictime);
    document.Read("rewardSpawnDuration", data.rewardSpawnDuration);
    for (const DataNode& schedule : document["schedules"].Items()) {
        // The size before the insertion is the index of the new schedule, 0 for the first.
        data.schedules.push_back(ReadSchedule(schedule, static_cast<int32_t>(data.schedules.size())));
    }
    // One schedule for the time after the boss is enough to set this.
    data.isHaveRewardSpawn = std::ranges::any_of(data.schedules, &Schedule::isSuperBossDieSpawner);
    // This has to follow all the reads, those of ReadSchedule included, because a key counts as
    // unread until then.
    document.RejectUnread();
    return data;
}

Blob<EnemySpawnScheduleCollection> EnemySpawnerData::ToBlobData() const {
    BlobBuilder builder;
    // Assign converts element by element through the proxy's conversion operator, which keeps the
    // order of the schedules and therefore their indices.
    builder.Assign(builder.ConstructRoot<EnemySpawnScheduleCollection>().schedules, schedules);
    return Blob<EnemySpawnScheduleCollection>::Parse(builder.Serialize(), folder);
}

void EnemySpawnerData::LogCriticalCount() const {
    for (size_t i = 0; i < schedules.size(); ++i) {
        const Schedule& schedule = schedules[i];
        const float load = (schedule.cdRange.y - schedule.cdRange.x) * static_cast<float>(schedule.countPerCd.y);
        if (schedule.important && load > 1) Log::Warning("{} - has too many enemies", i);
    }
}

void Validate(const EnemySpawnScheduleCollection& collection, const BlobValidator& validator) {
    // The array is the blob's one reference to other data, as the schedules hold their values
    // inline.
    validator.CheckArray(collection.schedules, "schedules");
}

}  // namespace Ember
