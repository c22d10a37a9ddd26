/*
 * Checks that a save which can be read is unchanged by writing and reading it again, and that
 * later moments worked out from its two time texts can be read back.
 */
#include "Fuzzer.h"
#include "core/save/SaveData.h"
#include "engine/base/Require.h"
#include "engine/platform/DateTime.h"

void Ember::Fuzz(std::string_view input) {
    using Game::SaveNS::SaveData;
    const auto save = SaveData::FromJson(input);
    if (!save) return;
    // A second reading that fails breaks this too, since save holds a value here and an empty
    // result does not equal it.
    Require(SaveData::FromJson(save->ToJson()) == save, "a document that was read survives being saved");

    for (const std::string& text : {save->dailyTaskTime, save->battlePassEndTime}) {
        const auto moment = DateTime::Parse(text);
        // The two fields are free text to the reader of the save, so text that is no date is
        // passed over, not reported.
        if (!moment) continue;
        Require(DateTime::Parse(moment->AddMonths(1).AddDays(30).ToString()).has_value(), "a later moment can be read");
    }
}
