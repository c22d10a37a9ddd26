// The fields that records keep for designers and for other editions. Each goes by its own name in the files.

#include "core/data/reading/DesignReader.h"

namespace Ember::Game {
namespace {

// ReadStage turns each position into a bit of damageType, so inserting or reordering a name shifts
// the meaning of every name after it.
constexpr std::string_view elements = "Physical Fire Ice Lightning Holy Nature Myth";

void ReadWeapon(const DataNode& node, WeaponData& weapon) {
    node.Read("cd", weapon.cd);
    node.Read("bulletCount", weapon.bulletCount);
    node.Read("reloadDuration", weapon.reloadDuration);
    // The flag follows from the count and is set after it is read: 6 turns the limit on, while 0
    // leaves the weapon without one.
    weapon.hasBulletCountLimit = weapon.bulletCount > 0;
}

void ReadTargeting(const DataNode& node, SkillData& skill) {
    // The presence of "targets" is what turns the search on; an entry that sets none of the fields
    // below still does so.
    skill.searchTarget = true;
    node.Read("min", skill.targetCounts[0]);
    node.Read("max", skill.targetCounts[1]);
    node.Read("range", skill.range);
    node.Read("lineWidth", skill.lineWidth);
    // Any positive width makes the skill a line, so the files need no flag of their own for it.
    skill.isLine = skill.lineWidth > 0;
    node.Read("Category00", skill.targetingLayer.Category00);
    node.Read("Category01", skill.targetingLayer.Category01);
    node.Read("Category02", skill.targetingLayer.Category02);
}

void ReadPath(const DataNode& node, SkillData& skill) {
    ReadEnum(node["kind"], "None SinWave Spiral ConstSpiral", skill.specialPath);
    ReadEnum(node.Find("axis"), "X Y Z", skill.specialPathAxis);
    // The two values go by different member names for each kind of path, so the kind must be set
    // before the labels are asked for. Reading it later would look for the labels of whatever kind
    // the skill held before.
    const auto [first, second] = SkillData::PathValueLabels(skill.specialPath);
    node.Read(first, skill.specialPathValue1);
    node.Read(second, skill.specialPathValue2);
}

}  // namespace

// The weapon and the skill are filled in place. The template and the skill's id, which the item's
// main entry has already set, survive because neither helper writes them.
void DesignReader::ReadNotes(const DataNode& notes, ItemData& item) {
    notes.Read("editorHelpInfo", item.editorHelpInfo);
    notes.Read("weaponAddProperty", item.weaponAddProperty);
    notes.Read("activeDurationTime", item.activeDurationTime);
    notes.Read("activeCD", item.activeCD);
    notes.Read("isFlash", item.isFlash);
    notes.Read("flashDis", item.flashDis);
    if (const auto weapon = notes.Find("weapon")) ReadWeapon(*weapon, item.weaponData);
    if (const auto skill = notes.Find("skill")) ReadSkill(*skill, item.skillData);
}

// Calls itself through ReadStage for every sub-skill, as deep as the data is nested. The skill's
// own internalID is left to the caller: ReadStage takes it from "id", and the item overload of
// Read sets it for a top-level skill.
void DesignReader::ReadSkill(const DataNode& node, SkillData& skill) {
    ReadAsset(node, "fireVFX", Asset::Template, skill.fireVFX);
    ReadAsset(node, "bullet", Asset::Template, skill.bullet);
    node.Read("delay", skill.delay);
    node.Read("effectedByExtraBulletCount", skill.effectedByExtraBulletCount);
    node.Read("separateSkillValues", skill.separateSkillValues);
    node.Read("maxLife", skill.maxLife);
    node.Read("moveSpeed", skill.moveSpeed);
    node.Read("hasCollision", skill.hasCollision);
    node.Read("collisionMaxCount", skill.collisionMaxCount);
    node.Read("callEndWhenCollide", skill.callEndWhenCollide);
    node.Read("interval", skill.interval);
    node.Read("hasEnds", skill.hasEnds);
    // An interval of 0 means that there is none; 0.5 sets the flag.
    skill.hasInterval = skill.interval > 0;
    if (const auto targets = node.Find("targets")) ReadTargeting(*targets, skill);
    if (const auto path = node.Find("path")) ReadPath(*path, skill);

    // The node serves as its own first stage: its values and sub-skills lie beside the fields
    // above. The three later stages are optional members with the same layout, and a missing one
    // leaves its lists untouched.
    ReadStage(node, skill.skillValues, skill.subSkills);
    ReadStage(node.Find("whenCollide"), skill.skillValuesWhenCollide, skill.subSkillsWhenCollide);
    ReadStage(node.Find("whenInterval"), skill.skillValuesWhenInterval, skill.subSkillsWhenInterval);
    ReadStage(node.Find("whenEnd"), skill.skillValuesWhenEnd, skill.subSkillsWhenEnd);
}

void DesignReader::ReadStage(const std::optional<DataNode>& node, std::vector<SkillData::SkillValue>& values,
                             std::vector<SkillData>& subSkills) {
    if (!node) return;
    for (const DataNode& entry : ItemsOf(*node, "skillValues")) {
        SkillData::SkillValue& value = values.emplace_back();
        ReadEnum(entry["valueType"], "DoDamage AddBuff PlayVFX", value.valueType);
        entry.Read("damage", value.damage);
        for (const DataNode& element : ItemsOf(entry, "damageType")) {
            // Several elements combine as bits, and the shift binds tighter than the "or". Names
            // at positions 1 and 2 add 2 | 4 = 6; naming an element twice changes nothing.
            value.damageType = SkillData::ElementType(value.damageType | 1u << PositionAmong(elements, element));
        }
        Link(entry, "buff", value.buff);
        ReadAsset(entry, "vfxPath", Asset::Template, value.vfxPath);
    }
    for (const DataNode& entry : ItemsOf(*node, "subSkills")) {
        // The reference outlives the recursion below, because the nested call grows the lists
        // inside this sub-skill and not the one that holds it.
        SkillData& subSkill = subSkills.emplace_back();
        entry.Read("id", subSkill.internalID);
        ReadSkill(entry, subSkill);
    }
}

void DesignReader::ReadNotes(const DataNode& notes, PropertyData& property) {
    notes.Read("isNeedDimonds", property.isNeedDimonds);
    notes.Read("needDimondsLevel", property.needDimondsLevel);
    notes.Read("DimondsList", property.DimondsList);
    notes.Read("africaInvisible", property.africaInvisible);
    notes.Read("africaBasePrice", property.africaBasePrice);
    notes.Read("tarnwellBasePrice", property.tarnwellBasePrice);
    notes.Read("tarnwellIsNeedDimonds", property.tarnwellIsNeedDimonds);
    notes.Read("tarnwellNeedDimondsLevel", property.tarnwellNeedDimondsLevel);
    notes.Read("tarnwellDimondsList", property.tarnwellDimondsList);
}

void DesignReader::ReadNotes(const DataNode& notes, RoleData& role) {
    // ReadEnum does nothing without a node, so a currency that the notes leave out keeps the value
    // it had.
    ReadEnum(notes.Find("africaCurrency"), currencyNames, role.africaCurrency);
    ReadEnum(notes.Find("overseasCurrency"), currencyNames, role.overseasCurrency);
    notes.Read("africaPrice", role.africaPrice);
    notes.Read("africaDefaultRole", role.africaDefaultRole);
    notes.Read("africaIsHide", role.africaIsHide);
    notes.Read("playerPanelIndex", role.playerPanelIndex);
    notes.Read("overseasPrice", role.overseasPrice);
    notes.Read("overseasDefaultRole", role.overseasDefaultRole);
    notes.Read("overseasIsHide", role.overseasIsHide);
    notes.Read("overseasIndex", role.overseasIndex);
    notes.Read("overseasRank", role.overseasRank);
}

}  // namespace Ember::Game
