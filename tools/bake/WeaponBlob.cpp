/*
 * Bakes the "skills" and "weapons" sections into the blob of the weapon system. The constructor of
 * WeaponBaker numbers the shared skills, weapon levels and inline sub-skills and merges each with
 * what it extends. Write then allocates arrays of the final size and fills them through the Read
 * functions, which each turn a node into one part of a record. Templates of bullets and effects
 * are numbered as the skills that use them are written, so their tables follow the skills. Fields
 * that nothing has read by then are refused.
 */
#include "bake/WeaponBlob.h"

#include <deque>
#include <map>

#include <fmt/core.h>

#include "core/data/ItemData.h"
#include "engine/blob/BlobBuilder.h"
#include "weapons/data/WeaponSystemDataCollection.h"

namespace Ember::Bake {
namespace {

using namespace Velkor::DOTSWeaponSystem;

/// Skills that extend or contain each other more deeply than this must be doing so in a circle.
constexpr int maxNesting = 32;
constexpr uint32_t allLayers = ~0u;

template <class T>
T ValueOr(const DataNode& node, std::string_view key, T fallback) {
    // Fallback is a copy of the caller's value; it is what comes back if the key is absent.
    node.Read(key, fallback);
    return fallback;
}

Half HalfOf(const DataNode& node, std::string_view key, float fallback = 0, float scale = 1) {
    const Half value(ValueOr(node, key, fallback) * scale);
    // Half precision ends at 65504, so 70000 would turn infinite. The scale is applied before the
    // test, which therefore covers the value that is stored.
    if (std::isinf(static_cast<float>(value))) node[key].Fail("the number is out of range");
    return value;
}

/// One name or a list of them.
uint32_t ReadElements(const DataNode& node) {
    using enum Game::SkillData::ElementType;
    // Several names add up in one mask: "fire" and "ice" give Fire | Ice.
    uint32_t mask = 0;
    for (const DataNode& name : node.IsArray() ? node.Items() : std::vector{node}) {
        mask |= name.AsEnum<uint32_t>({{"physical", Physical},
                                       {"fire", Fire},
                                       {"ice", Ice},
                                       {"lightning", Lightning},
                                       {"holy", Holy},
                                       {"nature", Nature},
                                       {"myth", Myth}});
    }
    return mask;
}

void ReadWeapon(const DataNode& node, WeaponData& weapon) {
    weapon.cd = node["cooldown"].As<float>();
    node.Read("magazine", weapon.magazine);
    node.Read("reload", weapon.reloadDuration);
    if (weapon.magazine > 0 && weapon.reloadDuration <= 0) node.Fail("a magazine needs a reload time above 0");
    // Set ahead of the optional block, so a weapon without "accuracy", or with one that gives no
    // "min", keeps 1.
    weapon.accurate = 1;
    if (const auto accuracy = node.Find("accuracy")) {
        accuracy->Read("min", weapon.accurate);
        accuracy->Read("loss", weapon.accurateLose);
        accuracy->Read("recovery", weapon.accurateRecover);
    }
}

void ReadTargeting(const std::optional<DataNode>& node, SkillTargetingData& targeting) {
    // The defaults come before the early return, so a skill without "targets" also aims at one
    // target on all layers.
    targeting.min = targeting.max = 1;
    targeting.collisionLayer = allLayers;
    if (!node) return;

    node->Read("min", targeting.min);
    node->Read("max", targeting.max);
    node->Read("layers", targeting.collisionLayer);
    node->Read("range", targeting.range);
    if (node->Find("range")) targeting.type = SkillTargetingData::Type::Sphere;
    // Tested after the range, because a node with both is meant as a line: the type is overwritten
    // while the range stays.
    if (const auto width = node->Find("lineWidth")) {
        targeting.type = SkillTargetingData::Type::Line;
        // The record holds half the width, so a lineWidth of 3 is stored as 1.5.
        targeting.size = width->As<float>() / 2;
    }
    using enum SkillTargetingData::PreferringDistance;
    const auto preference = node->Find("prefer");
    // Nearest is the default only for a "targets" node that exists; without one the function has
    // already returned and this field is left as it was.
    targeting.preferringDistance =
        preference ? preference->AsEnum<SkillTargetingData::PreferringDistance>(
                         {{"any", Even}, {"nearest", Nearest}, {"near", Near}, {"far", Far}, {"furthest", Furthest}})
                   : Nearest;
}

/// Every figure turns about, or swings along, an axis of the bullet's own; these keep it in the screen's plane.
void ReadPath(const DataNode& node, SkillBulletMovementData& move) {
    using enum PreDefinedPath;
    move.specialPath =
        node["kind"].AsEnum<PreDefinedPath>({{"wave", SinWave}, {"spiral", Spiral}, {"orbit", ConstSpiral}});
    const bool isWave = move.specialPath == SinWave;
    if (isWave) {
        // The factor 2 pi turns a frequency into an angular one: 0.5 is stored as about 3.14.
        move.specialPathValue1 = 2 * pi * node["frequency"].As<float>();
        move.specialPathValue2 = node["amplitude"].As<float>();
    } else {
        // What the two values mean depends on the kind: frequency and amplitude for a wave, growth
        // and spin for a spiral, radius and spin for an orbit. Code that reads them has to look at
        // specialPath first.
        move.specialPathValue1 = node[move.specialPath == Spiral ? "growth" : "radius"].As<float>();
        move.specialPathValue2 = node["spin"].As<float>();
    }
    const Vec3 axis = ValueOr(node, "axis", isWave ? Axis::up : Axis::right);
    for (int i = 0; i < 3; ++i) move.specialPathAxis[i] = Half(axis[i]);
}

void ReadMovement(const DataNode& bullet, SkillBulletMovementData& move) {
    if (bullet["life"].As<float>() < 0) bullet["life"].Fail("expected 0 or more");
    move.lifeTime = HalfOf(bullet, "life");
    move.speed = HalfOf(bullet, "speed");
    // The source gives degrees and the record holds radians, so 90 becomes about 1.57.
    move.rotateSpeedInRadians = HalfOf(bullet, "turn", 0, glm::radians(1.f));
    move.reachRange = HalfOf(bullet, "reach");
    move.gravityMultiply = HalfOf(bullet, "gravity");
    if (const auto wobble = bullet.Find("wobble")) {
        move.noiseScale = HalfOf(*wobble, "size");
        move.noiseSpeed = HalfOf(*wobble, "speed");
    }
    if (const auto path = bullet.Find("path")) ReadPath(*path, move);
    // What counts is whether the fields are present, not their values: a bullet with a written
    // speed of 0 is not static and can still collide.
    move.isStatic = !bullet.Find("speed") && !bullet.Find("path");
}

/// When a bullet runs which stage.
void ReadTriggers(const DataNode& bullet, SkillData& skill) {
    SkillExecuteData& execute = skill.executeData;
    // Relies on isStatic, so ReadMovement has to run before this. A static bullet does not collide
    // even if "collides" is true.
    const bool collides = ValueOr(bullet, "collides", true) && !skill.bulletMoveData.isStatic;
    if (collides) execute.type |= SkillExecuteData::Collide;
    bullet.Read("pierce", execute.penetrateCount);
    execute.interval = HalfOf(bullet, "interval");
    if (execute.interval > 0) execute.type |= SkillExecuteData::Interval;

    enum class Ending { Contact, Expiry, Both };
    // Without "endOn", a bullet that collides ends on contact and one that does not ends when its
    // life runs out.
    Ending ending = collides ? Ending::Contact : Ending::Expiry;
    if (const auto name = bullet.Find("endOn")) {
        ending =
            name->AsEnum<Ending>({{"contact", Ending::Contact}, {"expiry", Ending::Expiry}, {"both", Ending::Both}});
    }
    // The ending is kept in two places: "contact" sets only this flag, "expiry" only the End bit,
    // and "both" sets the two.
    skill.callEndWhenCollide = ending != Ending::Expiry;
    if (ending != Ending::Contact) execute.type |= SkillExecuteData::End;
}

/// Addresses numbered from 1 in order of first use.
class AddressTable {
public:
    int IndexOf(const DataNode& node) {
        const auto address = node.As<std::string>();
        // The address is later stored in a FixedString64, so one that does not fit is refused
        // here, where the node is known.
        if (address.size() > FixedString64::capacity) node.Fail("the address is too long");
        const auto index = std::ranges::find(addresses, address) - addresses.begin();
        if (index == std::ssize(addresses)) addresses.push_back(address);
        return static_cast<int>(index);
    }

    template <class Record>
    void Write(BlobBuilder& builder, BlobArray<Record>& records, BlobHashMap& remapping) const {
        // The map leads each index to itself; its size doubles as the counter, so two added
        // addresses give 0, 1 and 2.
        std::map<int, int> indices;
        for (Record& record : builder.Allocate(records, addresses.size())) {
            const int index = static_cast<int>(indices.size());
            record = {index, FixedString64(addresses[index])};
            indices[index] = index;
        }
        AllocateHashMap(builder, remapping, indices);
    }

private:
    // Takes index 0, so the first address that is added gets 1.
    std::vector<std::string> addresses{""};
};

/// First numbers every weapon and skill, since a blob's tables cannot grow, and then writes them.
class WeaponBaker {
public:
    WeaponBaker(std::span<const DataNode> files, const WeaponReferences& references) : references(references) {
        for (const auto& [name, node] : Section(files, "skills")) {
            if (!shared.emplace(name, SharedSkill{node, Reserve(name)}).second) node.Fail("duplicate name");
        }
        // Describing starts only when all shared skills have numbers, so a skill may refer to one
        // that comes later in the files.
        for (const auto& [name, skill] : shared) Describe(skill.index, skill.node, 0);
        for (const auto& [name, node] : Section(files, "weapons")) AddWeapon(name, node);
    }

    WeaponBlob Write() {
        auto& root = builder.ConstructRoot<WeaponSystemDataCollection>();
        // Record 0 is left unfilled, to match weaponIndices, where the first weapon has position
        // 1.
        const std::span<WeaponData> weaponRecords = builder.Allocate(root.weaponData, 1 + weapons.size());
        for (size_t i = 0; i < weapons.size(); ++i) {
            weaponRecords[1 + i].id = weapons[i].first;
            ReadWeapon(weapons[i].second, weaponRecords[1 + i]);
        }
        const std::span<SkillData> skillRecords = builder.Allocate(root.skillData, skills.size());
        // Index 0 is the empty entry that the deque starts with; it has no node to write.
        for (int index = 1; index < std::ssize(skills); ++index) WriteSkill(index, skillRecords[index]);
        for (const Skill& skill : skills) {
            // A weapon shares its node with its skill, so this has to wait for ReadWeapon as well
            // as WriteSkill, or fields that they read would be refused.
            if (skill.node) skill.node->RejectUnread();
        }

        bullets.Write(builder, root.bulletData, root.bulletIndicesRemapping);
        effects.Write(builder, root.vfxData, root.vfxIndicesRemapping);
        AllocateHashMap(builder, root.weaponIndicesRemapping, weaponIndices);
        AllocateHashMap(builder, root.skillIndicesRemapping, skillIndices);
        return {builder.Serialize(), extraShotSkills};
    }

private:
    // The node is empty if the skill has no such stage. The sub-skills are indices into the
    // baker's skills.
    struct Stage {
        std::optional<DataNode> node;
        std::vector<int> subSkills;
    };
    struct Skill {
        std::string name;
        std::optional<DataNode> node;
        Stage onHit, onInterval, onEnd;
    };
    struct SharedSkill {
        DataNode node;
        int index;
    };

    static std::vector<std::pair<std::string, DataNode>> Section(std::span<const DataNode> files,
                                                                 std::string_view name) {
        std::vector<std::pair<std::string, DataNode>> members;
        for (const DataNode& file : files) {
            for (const auto& [key, section] : file.Members()) {
                // The check covers all members whichever section is asked for, so a misspelt
                // section name cannot pass unnoticed.
                if (key != "skills" && key != "weapons") section.Fail("unknown field");
                if (key == name) std::ranges::copy(section.Members(), std::back_inserter(members));
            }
        }
        return members;
    }

    // A list holds the levels of a weapon, each giving only what changes from the level before.
    // Every level gets a weapon record and a skill of its own; those of "bow" are named "bow_1",
    // "bow_2" and so on.
    void AddWeapon(const std::string& name, const DataNode& node) {
        std::optional<DataNode> settings;
        int id = 0;
        int level = 0;
        for (const DataNode& changes : node.IsArray() ? node.Items() : std::vector{node}) {
            settings = settings ? changes.Over(*settings) : changes;
            const int index = Reserve(fmt::format("{}_{}", name, ++level));
            const DataNode whole = Describe(index, *settings, 0);
            const int statedId = whole["id"].As<int>();
            // The merged node carries the id of an earlier level, so only an id among the changes
            // counts as new. Levels that state 10, nothing and nothing get 10, 11 and 12.
            id = changes.Find("id") ? statedId : id + 1;
            weapons.emplace_back(id, whole);
            if (!weaponIndices.emplace(id, weapons.size()).second) changes.Fail(fmt::format("duplicate id {}", id));
            // Only weapon levels are entered by id; shared and inline skills are reached through
            // the index that a stage holds.
            skillIndices[id] = index;
        }
    }

    // The entry has no node until Describe fills it, so each reserved index must be described
    // before Write.
    int Reserve(std::string name) {
        skills.push_back({std::move(name)});
        return static_cast<int>(skills.size()) - 1;
    }

    const SharedSkill& SharedNamed(const DataNode& name) const {
        const auto found = shared.find(name.As<std::string>());
        if (found == shared.end()) name.Fail("there is no such skill");
        return found->second;
    }

    /// The skill with all that it extends.
    DataNode Inherit(const DataNode& node, int depth) const {
        // Extending and containing both raise the same depth, so a circle through either, or
        // through a mix of the two, ends here instead of recursing without end.
        if (depth > maxNesting) node.Fail("the skill extends or contains itself");
        const auto base = node.Find("extends");
        if (!base) return node;
        node.AcceptUnread();
        DataNode whole = node.Over(Inherit(SharedNamed(*base).node, depth + 1));
        // The merged node still has this field though its work is done, and RejectUnread would
        // otherwise refuse it.
        whole["extends"].AcceptUnread();
        return whole;
    }

    DataNode Describe(int index, const DataNode& node, int depth) {
        Skill& skill = skills[index];
        const DataNode& whole = skill.node.emplace(Inherit(node, depth));
        skill.onHit = DescribeStage(skill.name, whole, "onHit", depth);
        skill.onInterval = DescribeStage(skill.name, whole, "onInterval", depth);
        skill.onEnd = DescribeStage(skill.name, whole, "onEnd", depth);
        return whole;
    }

    Stage DescribeStage(const std::string& skillName, const DataNode& skillNode, std::string_view key, int depth) {
        Stage stage{skillNode.Find(key)};
        // A string names another member of the same skill, so "onEnd": "onHit" reuses that stage.
        // Its inline sub-skills are then numbered once more for the second stage.
        if (stage.node && stage.node->IsString()) stage.node = skillNode[stage.node->As<std::string>()];
        const auto then = stage.node ? stage.node->Find("then") : std::nullopt;
        if (!then) return stage;
        for (const auto& [name, subSkill] : then->Members()) {
            if (subSkill.IsString()) {
                // A shared skill is described on its own, so a reference takes just its index and
                // does not go deeper.
                stage.subSkills.push_back(SharedNamed(subSkill).index);
            } else {
                // An inline skill is named after its parent: "split" within "bow_1" becomes
                // "bow_1.split".
                stage.subSkills.push_back(Reserve(fmt::format("{}.{}", skillName, name)));
                Describe(stage.subSkills.back(), subSkill, depth + 1);
            }
        }
        return stage;
    }

    int IndexIn(AddressTable& table, const DataNode& address) const {
        // Checked before it is numbered, so an address without a template fails at its own node.
        references.checkTemplate(address);
        return table.IndexOf(address);
    }

    void WriteSkill(int index, SkillData& record) {
        const Skill& skill = skills[index];
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every skill is described as soon as it is numbered
        const DataNode& node = *skill.node;
        record.id = index;
        // Cut to what the fixed string can hold; deeply nested names may lose their end.
        record.debugName = std::string_view(skill.name).substr(0, FixedString128::capacity);
        record.delay = HalfOf(node, "delay");
        if (const auto effect = node.Find("effect")) record.particleID = IndexIn(effects, *effect);
        if (ValueOr(node, "extraShots", false)) extraShotSkills.insert(index);
        ReadTargeting(node.Find("targets"), record.targetingData);
        if (const auto bullet = node.Find("bullet")) {
            record.bulletID = IndexIn(bullets, (*bullet)["template"]);
            ReadMovement(*bullet, record.bulletMoveData);
            ReadTriggers(*bullet, record);
        }

        const auto element = node.Find("element");
        // A skill has one element mask for its three stages, physical if none is given.
        const uint32_t elements = element ? ReadElements(*element) : Game::SkillData::Physical;
        WriteStage(skill.onHit, elements, record.valuesWhenCollide, record.subSkillsWhenCollide);
        WriteStage(skill.onInterval, elements, record.valuesWhenInterval, record.subSkillsWhenInterval);
        WriteStage(skill.onEnd, elements, record.valuesWhenEnd, record.subSkillsWhenEnd);
    }

    void WriteStage(const Stage& stage, uint32_t elements, BlobArray<SkillValueData>& values,
                    BlobArray<int32_t>& subSkills) {
        if (!stage.node) return;
        using enum SkillValueData::Type;
        const DataNode& node = *stage.node;
        std::vector<std::pair<SkillValueData::Type, double>> amounts;
        // Damage and healing share a type and differ in sign: damage 5 is stored as -5 and heal 5
        // as 5. A stage with both gets two records.
        if (const auto damage = node.Find("damage")) amounts.emplace_back(SetValue, -damage->As<double>());
        if (const auto heal = node.Find("heal")) amounts.emplace_back(SetValue, heal->As<double>());
        if (const auto buff = node.Find("buff")) amounts.emplace_back(AddBuff, references.buffId(*buff));
        if (const auto effect = node.Find("effect")) amounts.emplace_back(PlayVFX, IndexIn(effects, *effect));

        // Field by field, so that the padding stays zero.
        const std::span<SkillValueData> records = builder.Allocate(values, amounts.size());
        for (size_t i = 0; i < amounts.size(); ++i) {
            std::tie(records[i].type, records[i].value) = amounts[i];
            records[i].elementMask = elements;
            // The stage has one value for this, which is repeated in each of its records.
            records[i].defenceBreak = HalfOf(node, "defenceBreak");
        }
        builder.Assign(subSkills, stage.subSkills);
    }

    // Held by reference, so the references must outlive the baker.
    const WeaponReferences& references;
    std::map<std::string, SharedSkill> shared;
    std::deque<Skill> skills{1};  // A deque, so that describing a sub-skill does not move its parent.
    std::vector<std::pair<int, DataNode>> weapons;
    // Weapon id to position in the weapon records, and weapon id to skill index.
    std::map<int, int> weaponIndices, skillIndices;
    AddressTable bullets, effects;
    std::set<int> extraShotSkills;
    BlobBuilder builder;
};

}  // namespace

WeaponBlob BakeWeapons(std::span<const DataNode> files, const WeaponReferences& references) {
    return WeaponBaker(files, references).Write();
}

}  // namespace Ember::Bake
