/*
 * Reads the design data and writes it out in two forms, as joined JSON and as a blob. ReadDesign
 * passes ReadDesignData an environment that checks the references, adds localized texts to the
 * string tables and notes the node of each record reported to it. The two later steps depend on
 * this: WriteGameDataBlob serializes the stored design, and RejectUnreadFields goes through the
 * noted nodes.
 */
#include <fmt/format.h>

#include "bake/Steps.h"
#include "core/data/GameDataBlob.h"
#include "core/data/reading/DesignEnvironment.h"

namespace Ember::Bake {
namespace {

using namespace Game;

class CheckingEnvironment final : public DesignEnvironment {
public:
    explicit CheckingEnvironment(Bakery& bakery) : bakery(bakery) {}

    const Sprite* Picture(const DataNode& address) override {
        bakery.CheckPicture(address);
        // A bake needs to know only that the picture exists, so no sprite is handed back.
        return nullptr;
    }

    void Refer(Asset kind, const DataNode& name) override {
        switch (kind) {
            case Asset::SoundGroup: return bakery.CheckSoundGroup(name);
            case Asset::Playlist: return bakery.CheckPlaylist(name);
            case Asset::Template: return bakery.CheckTemplate(name);
            case Asset::Schedule: return bakery.CheckSchedule(name);
            case Asset::TextKey: return bakery.strings.CheckKey(name);
        }
    }

    void OutputLocalization(const std::string& key, const DataNode& texts) override {
        bakery.strings.AddLocalization(key, texts);
    }
    void Source(const DesignRecord& record, const DataNode& node) override {
        // The key is the record's address, so a record must not move after it has been reported
        // here.
        bakery.recordSources.emplace(&record, node);
    }

private:
    Bakery& bakery;
};

}  // namespace

void ReadDesign(Bakery& bakery) {
    std::vector<DataNode> files;
    std::vector<std::string> members;
    for (const auto& source : bakery.ReadFolder("design")) {
        for (const auto& [name, section] : source.root.Members()) {
            if (!IsDesignSection(name)) section.Fail("unknown section");
        }
        files.push_back(source.root);
        // Each file becomes one member under its address, so "items" and "maps" join to {"items":
        // {...}, "maps": {...}}, with the text of each file unchanged.
        members.push_back(fmt::format("\"{}\": {}\n", source.address, source.text));
    }
    CheckingEnvironment environment(bakery);
    bakery.design = ReadDesignData(files, environment);
    bakery.outputs[fmt::format("{}.json", GameDataCollection::address)] =
        fmt::format("{{\n{}}}\n", fmt::join(members, ","));
}

void WriteGameDataBlob(Bakery& bakery) {
    bakery.outputs[std::string(GameDataBlob::fileName)] =
        GameDataBlob::Serialize(*bakery.design, bakery.extraBulletSkills);
}

void RejectUnreadFields(Bakery& bakery) {
    // Fields count as read once a step has asked for them, so a step that reads more of them has
    // to run before this.
    for (const auto& [record, source] : bakery.recordSources) source.RejectUnread();
}

}  // namespace Ember::Bake
