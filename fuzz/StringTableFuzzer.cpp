/*
 * Loads the input as a string table, then parses each text it finds as rich text, once as it
 * stands and once with arguments filled in.
 */
#include <limits>

#include "Fuzzer.h"
#include "engine/base/TextUtil.h"
#include "engine/text/RichText.h"
#include "localization/Strings.h"

void Ember::Fuzz(std::string_view input) {
    // The table is static and outlives a call, so the texts of the previous input have to go
    // first.
    Strings::ClearStatic();
    Strings::LoadText(input, "jap");

    std::vector<Letter> letters;
    // The input's own lines serve as the keys to try, and those that the table does not know are
    // skipped.
    for (const std::string_view key : TextUtil::Split(input, '\n')) {
        if (!Strings::Exist(key)) continue;
        ParseRichText(Strings::Get(key), 40, letters);
        // The arguments mix types and extremes, such as the lowest 64-bit integer and a huge
        // negative double, to strain the formatting of whatever placeholders the input contains.
        ParseRichText(Strings::Get(key, std::numeric_limits<int64_t>::min(), 1.5f, "text", -1e300, 7u), 40, letters);
    }
}
