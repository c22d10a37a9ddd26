/*
 * Runs the whole bake from one temporary folder into another and checks the output or the wording
 * of a refusal. BakeWith writes one data file, bakes, and turns a DataError into its message, so
 * an empty string means success. Files from earlier calls in a test stay in the project unless a
 * later call writes the same name, which is why the tables of cases reuse one file name. Each test
 * has new folders.
 */
#include <gmock/gmock.h>

#include "bake/Steps.h"
#include "engine/base/TextUtil.h"
#include "support/TemporaryFolder.h"

namespace Ember {
namespace {

using testing::HasSubstr;

/// A project with one picture, one template, one sound and no records.
struct BakeTest : testing::Test {
    BakeTest() {
        project.Write("art/items/sword.svg", "");
        project.Write("audio/groups.json", R"({"groups": [{"name": "Swish", "clips": ["swish"]}], "playlists": []})");
        project.Write("data/templates/effects/spark.json", "{}");
        project.Write("data/strings/a.json", R"({"Tip": )" + Texts("{0}") + "}");
    }

    // In the other languages the text is the placeholder alone, so an English text agrees with
    // them only if its placeholder is {0} too. The text goes into the JSON unescaped: the caller
    // writes "\\n" to get a JSON line break.
    static std::string Texts(const std::string& english) {
        return R"({"cn": "{0}", "zh": "{0}", "jap": "{0}", "kor": "{0}", "en": ")" + english + "\"}";
    }

    /// The refusal, or nothing.
    std::string BakeWith(const std::string& file, const std::string& json) {
        // Only a DataError becomes a result. Another exception escapes and fails the test.
        project.Write("data/" + file, json);
        try {
            Bake::Run(project.Path(), assets.Path());
            return "";
        } catch (const DataError& error) {
            return error.what();
        }
    }

    TemporaryFolder project, assets;
};

TEST_F(BakeTest, WritesTablesAndCopiesAndDropsWhatIsGone) {
    // A template in the output that has no source in the project, as an earlier bake may leave
    // behind.
    assets.Write("templates/removed.json", "{}");
    const std::string item = R"({"id": 1, "icon": "items/sword", "sound": "Swish", "description": "Tip", "name": )";
    // The closing remark is part of the file's contents, so this also shows that comments are
    // accepted in data files.
    ASSERT_EQ(BakeWith("design/a.json", R"({"items": {"sword": )" + item + Texts("Sword\\n{0}") + "}}} // A remark"),
              "");

    // A name given in place gets a key made from the record, while "Tip" keeps its own. Key and
    // text take one line each, and the break inside the name becomes <br>, which keeps it on its
    // line.
    EXPECT_EQ(assets.Read("Configs/Localization/strings_en.txt"), "Item_Name_sword\nSword<br>{0}\nTip\n{0}\n");
    // Records are filed under the name of their source, here "a" for design/a.json.
    EXPECT_EQ(DataNode::ReadFile(assets.Path() / "game_data.json")["a"]["items"]["sword"]["id"].As<int>(), 1);
    EXPECT_EQ(assets.Read("templates/effects/spark.json"), "{}");
    EXPECT_FALSE(exists(assets.Path() / "templates/removed.json"));
}

TEST_F(BakeTest, RefusesBadRecordsByFileAndField) {
    // Each pair holds the sections of a design file and the refusal without the file's name.
    // Levels count their ids on from the first: 'a' starts at 1, so its second level 'a_2' has id
    // 2 and collides with 'b'. In the cyclic case the first level comes after 'a_2', which itself
    // comes after the first. In the last case map 'm' is the reward for a win on 'm', so it can
    // never be reached.
    const std::pair<std::string, std::string> cases[] = {
        {"'talents': {'t': {'id': 1, 'weapon': 'axe'}}", "talents.t.weapon: no such record: 'axe'"},
        {"'items': {'a': [{'id': 1}, {}], 'b': {'id': 2}}", "items.b: duplicate id 2, which 'a_2' has too"},
        {"'items': {'a': {'id': 1}, 'a': {'id': 2}}", "duplicate key 'a'"},
        {"'items': {'a': [{'id': 1, 'after': 'a_2'}, {}]}", "items.a[0]: cyclic chain of levels"},
        {"'items': {'a': [{'id': 1}, {}], 'b': {'id': 5, 'after': 'a'}}", "items.b: 'a' has a next level already"},
        {"'items': {'a': [{'id': 1}, {'icon': 'items/axe'}]}", "items.a[1].icon: there is no art/items/axe.svg"},
        {"'items': {'a': {'id': 1, 'sound': 'Thud'}}", "items.a.sound: audio/groups.json has no such sound group"},
        {"'items': {'a': {'id': 1, 'muzzle': 'puff'}}", "items.a.muzzle: there is no data/templates/puff.json"},
        {"'items': {'a': {'id': 1, 'name': 'Nobody'}}", "items.a.name: data/strings/ has no such text key"},
        {"'items': {'a': [{'id': 1}, {'hiden': true}]}", "items.a[1].hiden: unknown field"},
        {"'items': {'a': {'id': 1, 'stats': {'Might': 1}}}", "items.a.stats.Might: no such stat"},
        {"'maps': {'m': {'id': 1, 'music': 'Swish'}}", "maps.m.music: audio/groups.json has no such playlist"},
        {"'item': {}", "item: unknown section"},
        {"'maps': {'m': {'id': 1, 'endless': true}}", "maps.m: no player can ever unlock this"},
        {"'maps': {'m': {'id': 1, 'achievement': 'win'}},"
         "'achievements': {'win': {'id': 1, 'type': 'TalentWin', 'map': 'm', 'reward': {'Map': 'm'}}}",
         "maps.m: no player can ever unlock this"},
    };
    // The table uses single quotes for both the JSON and the quotes in the messages, so both sides
    // of the comparison pass through this.
    const auto quoted = [](const std::string& text) { return TextUtil::ReplaceAll(text, "'", "\""); };
    for (const auto& [sections, refusal] : cases) {
        EXPECT_EQ(BakeWith("design/a.json", quoted('{' + sections + '}')), "data/design/a.json: " + quoted(refusal));
    }
    // None of the refused bakes has written anything, not even the files that were in order.
    EXPECT_TRUE(is_empty(assets.Path()));
}

// The chain runs through all three sections: "first" has no condition, winning it gives "second",
// winning that gives the endless mode, and the endless map's level reward names "meteor". A single
// pass in file order would not get there, since the maps stand before the achievements that open
// them.
TEST_F(BakeTest, FollowsUnlocksThroughEachOther) {
    EXPECT_EQ(BakeWith("design/a.json", R"({
        "maps": {"first": {"id": 1}, "second": {"id": 2, "achievement": "winFirst"},
                 "endless": {"id": 3, "endless": true, "levelRewards": [{"Skill": "meteor"}]}},
        "items": {"meteor": {"id": 1, "active": true}},
        "achievements": {"winSecond": {"id": 2, "type": "TalentWin", "map": "second", "reward": {"EndlessMode": 1}},
                         "winFirst": {"id": 1, "type": "TalentWin", "map": "first", "reward": {"Map": "second"}}}})"),
              "");
}

TEST_F(BakeTest, RefusesSchedulesAndEnemiesThatNameNothing) {
    // Takes raw JSON, because an enemy may be one name or a list of names.
    const auto spawning = [](const std::string& enemy) {
        return R"({"schedules": [{"at": 0, "enemy": )" + enemy + "}]}";
    };
    project.Write("data/templates/enemies/bat.json", "{}");
    EXPECT_THAT(BakeWith("spawns/a.json", spawning("[]")), HasSubstr("schedules[0].enemy: there is no enemy"));
    EXPECT_THAT(BakeWith("spawns/a.json", spawning(R"(["bat", "rat"])")),
                HasSubstr("enemy[1]: there is no data/templates/enemies/rat.json"));
    // This valid file stays in the project for the next bake, so only the changed bat template can
    // be at fault there.
    EXPECT_EQ(BakeWith("spawns/a.json", spawning(R"("bat")")), "");
    EXPECT_THAT(BakeWith("templates/enemies/bat.json", R"({"components": {"Enemy": {"dropData": "gem"}}})"),
                HasSubstr("components.Enemy.dropData: there is no such drop"));
}

// The base has one child, at index 0, and the weapon adds none. Index 0 is thus the inherited one,
// and 1 is the first past the end.
TEST_F(BakeTest, AWeaponScalesOnlyAChildThatItHasOrInherits) {
    project.Write("data/templates/base.json", R"({"children": {"Muzzle": {}}})");
    const auto scaling = [](int child) {
        return R"({"extends": "base", "components": {"WeaponRoundChange": {"childIndex": )" + std::to_string(child) +
               "}}}";
    };
    EXPECT_EQ(BakeWith("templates/aura.json", scaling(0)), "");
    EXPECT_THAT(BakeWith("templates/aura.json", scaling(1)), HasSubstr("childIndex: there is no such child"));
}

TEST_F(BakeTest, RefusesBadTexts) {
    // "Tip" clashes with the file that the constructor wrote. {1} differs from the {0} of the
    // other languages. The last entry has only "cn", and the refusal names "zh".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Tip": )" + Texts("{0}") + "}", "Tip: duplicate text key \"Tip\", first given in data/strings/a.json"},
        {R"({"New": )" + Texts("{1}") + "}", "New.en: its placeholders differ"},
        {R"({"New": )" + Texts("{0") + "}", "New.en: malformed placeholder"},
        {R"({"New": {"cn": "新"}})", "New.zh: is missing"},
    };
    for (const auto& [json, refusal] : cases) {
        EXPECT_THAT(BakeWith("strings/b.json", json), HasSubstr("data/strings/b.json: " + refusal));
    }
}

}  // namespace
}  // namespace Ember
