#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Ember::Playtest {

class Driver;

/// Why a line of the script did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// What is left of a line, to be taken from the front. Whatever is missing or malformed throws `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    float Number();
    /// All the rest, as written.
    std::string Rest();
    /// All the rest, less the quotes around it if it has any.
    std::string Text();

private:
    std::string_view rest;
};

using Command = std::function<void(Driver&, Arguments&)>;
/// By their one or two words: "tap", "expect shown".
using CommandTable = std::map<std::string, Command>;

/// Runs one command a line. At the first that fails it writes the line and the reason to `errors` and returns false.
bool RunScript(std::istream& script, std::string_view scriptName, const CommandTable& commands, Driver& driver,
               std::ostream& errors);

}  // namespace Ember::Playtest
