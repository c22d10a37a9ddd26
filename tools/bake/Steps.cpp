/*
 * Runs the steps of a bake in the order of the table and then brings the assets folder up to date.
 * The steps only fill the outputs in memory, so one that throws ends the run before the first
 * write. Their order matters: text keys are gathered before the design data refers to them, and
 * the design data is read before the steps that use it. Stale copies go last, judged by the
 * finished outputs.
 */
#include "bake/Steps.h"

#include "engine/platform/Files.h"

namespace Ember::Bake {
namespace {

namespace fs = std::filesystem;

// clang-format off
constexpr void (*steps[])(Bakery&) = {
    ReadStrings,
    ReadDesign,
    CheckUnlocks,

    CopyTemplates,
    CopySchedules,
    CheckEnemyDrops,
    CheckScaledParts,

    WriteWeaponBlob,
    WriteGameDataBlob,
    WriteStringTables,
    RejectUnreadFields,
};
// clang-format on

/// A folder that is copied from data/ loses the files whose sources are gone.
void RemoveStaleCopies(const Bakery& bakery, const fs::path& assets) {
    // Gathered first and removed afterwards, because it is unspecified whether a running directory
    // iterator notices files that are deleted.
    std::vector<fs::path> stale;
    for (const fs::path& source : fs::directory_iterator(bakery.root / "data")) {
        const fs::path copy = assets / source.filename();
        // Only folders that have a namesake in data/ are searched, which leaves other assets
        // alone.
        if (!is_directory(copy)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(copy)) {
            if (is_regular_file(file) && !bakery.outputs.contains(file.lexically_relative(assets)))
                stale.push_back(file);
        }
    }
    for (const fs::path& file : stale) remove(file);
}

}  // namespace

void Run(const fs::path& root, const fs::path& assets) {
    Bakery bakery(root);
    for (const auto step : steps) step(bakery);

    for (const auto& [name, contents] : bakery.outputs) {
        const fs::path file = assets / name;
        create_directories(file.parent_path());
        // A file that cannot be read gives no text, which differs from any contents, so new files
        // are written here too.
        if (Files::Read(file) != contents) Files::Replace(file, contents);
    }
    RemoveStaleCopies(bakery, assets);
}

void ReadStrings(Bakery& bakery) {
    for (const auto& source : bakery.ReadFolder("strings")) {
        for (const auto& [key, texts] : source.root.Members()) bakery.strings.AddLocalization(key, texts);
        // No later step sees these nodes, so unread fields are refused at once.
        source.root.RejectUnread();
    }
}

void WriteStringTables(Bakery& bakery) {
    for (size_t i = 0; i < Strings::languages.size(); ++i) {
        bakery.outputs[Strings::TableFile(Strings::localizationPath, Strings::languages[i])] =
            bakery.strings.Serialize(i);
    }
}

void CopyTemplates(Bakery& bakery) {
    for (const auto& source : bakery.CopyFolder("templates")) {
        if (const auto base = source.root.Find("extends")) bakery.CheckTemplate(*base);
    }
}

}  // namespace Ember::Bake
