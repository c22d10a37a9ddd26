#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/assets/DataNode.h"
#include "localization/Strings.h"

namespace Ember::Bake {

/// Every text in every language, gathered from data/strings/ and from the design records.
class StringTables {
public:
    /// `texts` has a member for each language. Refuses a second entry for a key, and languages that do not use the
    /// same placeholders.
    void AddLocalization(const std::string& key, const DataNode& texts);
    /// Refuses a key that has not been added.
    void CheckKey(const DataNode& key) const;

    /// The table of `Strings::languages[language]`, as the game reads it.
    std::string Serialize(size_t language) const;

private:
    struct Entry {
        std::string origin;
        std::array<std::string, Strings::languages.size()> texts;
    };

    std::map<std::string, Entry> entries;
};

}  // namespace Ember::Bake
