#pragma once

#include "core/data/GameDataCollection.h"

namespace Ember::Game::UINS {

/// How a run went, as far as the long-term progression cares.
struct RunOutcome {
    const MapData* map = nullptr;
    const TalentData* talent = nullptr;
    RecordList<ItemData> items;  ///< The level reached of each item taken.
    int survivalSeconds = 0;
    int lastLevel = 0;
    bool isFail = true;
};

namespace UIHelper {

/// Grants the achievements that are newly met and returns them in design order.
/// What it grants counts towards other achievements only at the next call.
RecordList<AchivementData> RefeshAchivement(const RunOutcome& run);

/// Opens the collection book's entries of the items taken.
void RefreshHandBook(const RunOutcome& run);

/// After an endless run that was played at the best level or above, raises that level by one and returns true.
bool RefreshEndlessLevel();

}  // namespace UIHelper
}  // namespace Ember::Game::UINS
