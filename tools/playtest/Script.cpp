/*
 * Reads a script line by line and runs the command that each line names. RunScript strips a line
 * through Arguments, RunLine finds the command by its first word or two, and the command takes its
 * own arguments from what is left. Errors travel as exceptions up to RunScript, which reports the
 * first and stops.
 */
#include "playtest/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>

#include "playtest/Driver.h"

namespace Ember::Playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For a blank text find_first_not_of gives npos, which min cuts to the length; on the next
    // line npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

void RunLine(Arguments line, const CommandTable& commands, Driver& driver) {
    std::string name = line.Word();
    if (!commands.contains(name) && !line.IsEmpty()) name += ' ' + line.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure("there is no command \"{}\"", name);

    command->second(driver, line);
    // Checked after the command has run, so its effects are already there when a surplus word
    // fails the line.
    if (!line.IsEmpty()) throw Failure("\"{}\" is left over", line.Rest());
    driver.CheckHealth();
}

}  // namespace

// The view points into the caller's characters, so the line must outlive this object and its
// copies.
Arguments::Arguments(std::string_view line) : rest(Trimmed(WithoutComment(line))) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    std::string word(rest.substr(0, rest.find_first_of(blanks)));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const char* end = word.data() + word.size();
    float number = 0;
    const auto result = std::from_chars(word.data(), end, number);
    // from_chars stops at the first foreign character, so "12px" leaves ptr short of the end. It
    // also accepts "inf" and "nan", hence isfinite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw Failure("\"{}\" is not a number", word);
    }
    return number;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw Failure("an argument is missing");
    return std::string(std::exchange(rest, {}));
}

std::string Arguments::Text() {
    const std::string text = Rest();
    // The length check keeps a lone quote from serving as both ends. Two quotes with nothing
    // between them give an empty text, which Rest alone would refuse.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

bool RunScript(std::istream& script, std::string_view scriptName, const CommandTable& commands, Driver& driver,
               std::ostream& errors) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (const Arguments arguments(line); !arguments.IsEmpty()) RunLine(arguments, commands, driver);
        } catch (const std::exception& error) {
            errors << fmt::format("{}:{}: {}\n    {}\n", scriptName, number, Trimmed(line), error.what());
            return false;
        }
    }
    return true;
}

}  // namespace Ember::Playtest
