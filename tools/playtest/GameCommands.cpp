/*
 * Fills the command table with commands that read, compare and change the loaded save, set the
 * calendar, switch the language and bring up panels or widgets. The save commands work on a JSON
 * copy of the player data, in which a dotted path picks the field. A change goes back into the
 * game after the edited copy has passed through SaveData again. The commands that alter what is on
 * screen run a frame before they return, so that the next command finds the result.
 */
#include <algorithm>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "core/panels/UIBase.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Calendar.h"
#include "localization/Strings.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/WidgetNames.h"

namespace Ember::Playtest {
namespace {

using namespace Game::SaveNS;
using namespace Game::UINS;
using Json = nlohmann::json;

/// Waits for the launch to load it, if need be.
Json SaveDocument(Driver& driver) {
    if (!driver.RunUntil([] { return SaveManager::Instance().HasPlayerData(); })) throw Failure("no save was loaded");
    return Json::parse(PlayerData().ToJson());
}

/// "unlockedRoles.3" is a member of a field.
Json::json_pointer ReadField(Arguments& arguments) {
    // Takes one word and leaves the value after it for the caller. "unlockedRoles.3" becomes the
    // JSON pointer "/unlockedRoles/3".
    std::string path = '/' + arguments.Word();
    std::ranges::replace(path, '.', '/');
    return Json::json_pointer(path);
}

// An absent field reads as null, so `expect save` with null holds for it, while a comparison by <
// or > fails as not a number.
Json ValueOf(const Json& document, const Json::json_pointer& field) {
    return document.contains(field) ? document[field] : Json();
}

/// "coins 500", "coins > 100", or "coins < noted" for what it was at the last `note save`.
void ExpectSave(Driver& driver, Arguments& arguments, const Json& noted) {
    const auto field = ReadField(arguments);
    const Json actual = ValueOf(SaveDocument(driver), field);
    const std::string rest = arguments.Rest();
    bool holds = false;
    if (rest.starts_with('>') || rest.starts_with('<')) {
        const std::string bound = rest.substr(rest.find_first_not_of("<> "));
        if (bound == "noted" && noted.is_null()) throw Failure("no save was noted");
        const Json limit = bound == "noted" ? ValueOf(noted, field) : Json::parse(bound);
        if (!actual.is_number() || !limit.is_number())
            throw Failure("the save has {}, which is no number", actual.dump());
        holds =
            rest[0] == '>' ? actual.get<double>() > limit.get<double>() : actual.get<double>() < limit.get<double>();
    } else {
        // The expected value is parsed as JSON, so a text needs its quotes, and 500 equals 500.0.
        holds = actual == Json::parse(rest);
    }
    if (!holds) throw Failure("the save has {}", actual.dump());
}

void SetSave(Driver& driver, Arguments& arguments) {
    const auto field = ReadField(arguments);
    Json document = SaveDocument(driver);
    const bool wasThere = document.contains(field);
    // Left to itself, the library would take a numbered member of an absent map for an element of a list.
    if (Json& holder = document[field.parent_pointer()]; holder.is_null()) holder = Json::object();
    document[field] = Json::parse(arguments.Rest());

    const auto changed = SaveData::FromJson(document.dump());
    if (!changed) throw Failure("the value does not fit the field");
    // A member that SaveData has no place for is missing when the result is written out again,
    // even if FromJson let it pass. One that was there beforehand is exempt.
    if (!wasThere && !Json::parse(changed->ToJson()).contains(field)) throw Failure("the save has no such field");
    // Comes after both checks, so that a refused value leaves the player's data as it was.
    PlayerData() = *changed;
    SaveManager::Instance().SaveData();
}

void PrintSave(Driver& driver, Arguments& arguments) {
    const Json document = SaveDocument(driver);
    driver.Output() << (arguments.IsEmpty() ? document : ValueOf(document, ReadField(arguments))) << '\n';
}

void SetLanguage(Driver& driver, Arguments& arguments) {
    const std::string code = arguments.Word();
    // Checked before anything is stored, or a mistyped code would end up in the save manager as
    // the chosen language.
    if (std::ranges::count(Strings::languages, code) == 0) throw Failure("\"{}\" is not one of the languages", code);
    SaveManager::SetLanguage(code);
    Strings::Load(Strings::localizationPath, code);
    if (!Strings::Loaded() || Strings::LoadedLanguage() != code) throw Failure("its table could not be loaded");
    driver.RunFrames();
}

void OpenPanel(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    auto* panel = GetWidget(name).Get<UIBase>();
    if (!panel) throw Failure("{} is not a panel", name);
    panel->Open(ShowType::None, false);
    driver.RunFrames();
}

}  // namespace

void SetClock(const std::string& localTime) {
    const auto moment = DateTime::Parse(localTime);
    if (!moment) throw Failure("\"{}\" is not a date and time", localTime);
    Calendar::Set(*moment);
}

void AddGameCommands(CommandTable& commands) {
    commands["clock"] = [](Driver&, Arguments& arguments) { SetClock(arguments.Text()); };
    commands["open"] = OpenPanel;
    commands["reveal"] = [](Driver& driver, Arguments& arguments) {
        GetWidget(arguments.Word()).SetActive(true);
        driver.RunFrames();
    };
    commands["language"] = SetLanguage;
    // Shared by the two commands below, and kept alive by them after this function returns. It
    // starts as null, which ExpectSave takes to mean that nothing was noted.
    const auto noted = std::make_shared<Json>();
    commands["note save"] = [noted](Driver& driver, Arguments&) { *noted = SaveDocument(driver); };
    commands["expect save"] = [noted](Driver& driver, Arguments& arguments) { ExpectSave(driver, arguments, *noted); };
    commands["set save"] = SetSave;
    commands["print save"] = PrintSave;
}

}  // namespace Ember::Playtest
