/*
 * Reads the input as a gift list in JSON, filters its packs for a new player and then reads the
 * extra, the end time and the goods of each pack that remains.
 */
#include "Fuzzer.h"
#include "core/common/GameCommon.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Calendar.h"
#include "progression/rewards/GiftPacks.h"

void Ember::Fuzz(std::string_view input) {
    using namespace Game::SaveNS;
    using namespace Game::UINS::UIHelper;
    const auto list = TarnwellSDK::CouldGiftInfo::FromJson(input);
    if (!list) return;

    // The date and the save are set again for each list that parses, so that no earlier input
    // changes what this one does and a finding can be repeated.
    Calendar::Set({2027, 1, 4});
    SaveManager::Instance().SetPlayerData(SaveData::NewPlayer());
    PlayerData().couldGiftBuy["dusk"] = 1;
    for (const auto& pack : CouldGiftFiltration(list->data, GiftType::Any)) {
        pack.GetExtra();
        GameCommon::TimesTampToTime(pack.endtime).ToString();
        for (const auto& goods : pack.gameitems) goods.GetTypeAndId();
    }
}
