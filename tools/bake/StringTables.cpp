/*
 * Gathers the texts under their keys and serializes one table per language, in which a line with
 * the key is followed by a line with its text. The checks in AddLocalization protect that layout,
 * since a stray line break would shift the pairs after it. All tables list the same keys in the
 * same order, as they come from one sorted map.
 */
#include "bake/StringTables.h"

#include <fmt/core.h>

#include "engine/base/TextUtil.h"

namespace Ember::Bake {

void StringTables::AddLocalization(const std::string& key, const DataNode& texts) {
    if (key.empty() || key.find_first_of("\r\n") != key.npos) texts.Fail("a key is one line, and not an empty one");
    // For a key that is taken, emplace leaves the first entry in place, so its origin can be named
    // in the error.
    const auto [entry, isNew] = entries.emplace(key, Entry{texts.Location()});
    if (!isNew) texts.Fail(fmt::format("duplicate text key \"{}\", first given in {}", key, entry->second.origin));

    std::optional<uint32_t> firstPlaceholders;
    for (size_t i = 0; i < Strings::languages.size(); ++i) {
        const DataNode node = texts[Strings::languages[i]];
        const auto text = node.As<std::string>();
        const auto placeholders = Orvik::LocalizationNS::PlaceholdersOf(text);
        if (text.empty()) node.Fail("the text is empty");
        if (!placeholders) node.Fail("malformed placeholder");
        // The first language sets the placeholders that the others must match.
        if (i == 0) firstPlaceholders = placeholders;
        if (placeholders != firstPlaceholders) {
            node.Fail(fmt::format("its placeholders differ from those of \"{}\"", Strings::languages.front()));
        }
        // A table has one line for each text, so a line break becomes the label's tag for it.
        entry->second.texts[i] = TextUtil::ReplaceAll(TextUtil::ReplaceAll(text, "\r", ""), "\n", "<br>");
    }
}

void StringTables::CheckKey(const DataNode& key) const {
    if (!entries.contains(key.As<std::string>())) key.Fail("data/strings/ has no such text key");
}

std::string StringTables::Serialize(size_t language) const {
    std::string table;
    // The key "start" with the text "Go" adds the lines "start" and "Go".
    for (const auto& [key, entry] : entries) table += fmt::format("{}\n{}\n", key, entry.texts.at(language));
    return table;
}

}  // namespace Ember::Bake
