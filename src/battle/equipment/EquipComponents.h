#pragma once

#include "core/data/EquipData.h"

namespace Ember {

/// One effect of the equipment worn; the hero has a buffer of them. What the ids and values mean depends on the type.
struct EquipComponent {
    Game::EquipEffectType effectType = Game::EquipEffectType::None;
    int ItemrootId = 0;   ///< The item that the effect is about, or 0.
    int ItemrootId1 = 0;  ///< The item that it grants, or 0.
    double value = 0;
    double value1 = 0;
};

/// On a hero whose effects have not been read yet.
struct EquipComponentShouldInitTag {};

/// Lends a weapon, until it has to reload, when health falls to a threshold. The hero has a buffer of them.
struct HPBelowWeaponCommand {
    int weaponID = 0;
    bool isrelease = false;    ///< The weapon is on its way or in use.
    bool isTriigered = false;  ///< It has fired in this run.
    bool isRepeat = false;
    bool IshpBelowed = false;  ///< Health has not been above the threshold since it fired.
    float hpBelow = 0;         ///< A fraction of full health.
};

/// Pulls in every coin when a hit takes health down to a threshold.
struct HpBelowGoldMagnetCommand {
    bool haveSkill = false;
    bool isRelease = false;    ///< The coins are to be pulled.
    bool IshpBelowed = false;  ///< No hit has left health above the threshold since it fired.
    float hpBelow = 0;         ///< Percent of full health.
};

/// A command entity: takes seconds off one weapon's cooldown.
struct ReduceWeaponCD {
    int weaponID = 0;
    float reduceTime = 0;
};

}  // namespace Ember
