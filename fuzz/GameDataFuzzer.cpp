/*
 * Parses the input as a game data blob and looks up the ids that its maps list. A BlobError is the
 * expected answer to malformed input and ends the run quietly; any other exception leaves Fuzz and
 * counts as a finding.
 */
#include "Fuzzer.h"
#include "core/data/GameDataBlob.h"

void Ember::Fuzz(std::string_view input) try {
    const auto blob = Blob<Game::GameDataBlob>::Parse(input, "input");
    // Takes what is read, so that the reading is not optimised away.
    [[maybe_unused]] static volatile double sink;
    for (const BlobIdMap* map : {&blob->allBuffData, &blob->allDropData, &blob->allExtraBulletSkillsData}) {
        // Each id is looked up as a buff, a drop and an extra bullet skill, whichever map it came
        // from, so the lookups also meet ids that their own map lacks.
        for (const int id : map->keys) {
            if (const auto* buff = blob->FindBuff(id)) sink = buff->value + buff->condition;
            if (const auto* drop = blob->FindDrop(id)) sink = drop->count + drop->mustCloseToPick;
            sink = blob->allExtraBulletSkillsData.ContainsKey(id);
        }
    }
} catch (const BlobError&) {
}
