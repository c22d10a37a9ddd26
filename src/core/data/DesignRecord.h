#pragma once

#include <string>
#include <string_view>

namespace Ember {
struct Sprite;
}

namespace Ember::Game {

struct AchivementData;
struct BuffData;
struct DropData;
struct EquipData;
struct ItemData;
struct MapData;
struct PropertyData;
struct RoleData;
struct TalentData;

/// What all design records share. They never change once loaded and live as long as their collection, so they
/// point at each other, and the game at them, with plain pointers. Any such pointer may be null.
struct DesignRecord {
    std::string name;    ///< What the design files call it: "flying_sword".
    int internalID = 0;  ///< Unique within its kind, and stored in saves.

    int ID() const { return internalID; }
};

/// How an item or a piece of equipment is come by.
enum class UnLockWayType { None, Fight, EndlessFight, Skin, Achivement, SevenSign };

/// A record's text: the string table's if it has `key`, else the Chinese text under Chinese, else the base text.
std::string LocalizedText(std::string_view base, std::string_view chinese, std::string_view key);

}  // namespace Ember::Game
