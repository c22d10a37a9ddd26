#pragma once

#include "bake/Bakery.h"

namespace Ember::Bake {

/// Turns the sources below `root` into the files that the game loads, or throws `DataError` and writes nothing.
/// Files that are up to date are left alone.
void Run(const std::filesystem::path& root, const std::filesystem::path& assets);

// The steps, which `Run` lists in their order.

void ReadStrings(Bakery& bakery);
void WriteStringTables(Bakery& bakery);

void CopyTemplates(Bakery& bakery);
void CopySchedules(Bakery& bakery);
void CheckEnemyDrops(Bakery& bakery);
/// A weapon whose picture grows with the hero's range names a child that it has.
void CheckScaledParts(Bakery& bakery);

void ReadDesign(Bakery& bakery);
/// Whatever starts out locked has a way to it that the game really grants.
void CheckUnlocks(Bakery& bakery);
/// Also notes the skills that earn extra shots, for the step after it.
void WriteWeaponBlob(Bakery& bakery);
void WriteGameDataBlob(Bakery& bakery);
void RejectUnreadFields(Bakery& bakery);

}  // namespace Ember::Bake
