/*
 * Runs a script of commands against the game and reports the outcome as the exit code. Declare
 * describes the command line, and Play prepares folder, screen, threads and clock before it starts
 * the game, runs the script and stops the game again. A failing line is reported by RunScript and
 * makes Play return false; errors outside the script arrive in main as exceptions.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/jobs/Jobs.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

namespace {

using namespace Ember;
using namespace Ember::Playtest;

struct Options {
    uint32_t seed = 1;
    std::vector<int> size{540, 960};
    std::string dataDir;
    std::string clock = "2027-01-04 09:00:00";
    int workers = Jobs::WorkerCount();
    std::string script;
};

void Declare(CLI::App& app, Options& options) {
    // Must come before the options, as it applies only to those added afterwards. It makes the
    // help show their default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "Seed of all randomness");
    app.add_option("--size", options.size, "Screen size, WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 8192));
    app.add_option("--data-dir", options.dataDir, "Folder of the player's files; a temporary one without it");
    app.add_option("--clock", options.clock, "Local date and time at launch");
    app.add_option("--workers", options.workers, "Threads that share a job")->check(CLI::Range(1, 64));
    app.add_option("SCRIPT", options.script, "File of commands, or - for standard input")->required();

    std::string names;
    // The first name finds the text empty and gets the heading; later ones get a comma.
    for (const auto& [name, command] : AllCommands()) names += (names.empty() ? "Commands: " : ", ") + name;
    app.footer(names);
}

class TemporaryFolder {
public:
    TemporaryFolder() : path((std::filesystem::temp_directory_path() / "playtest-XXXXXX").string()) {
        // mkdtemp overwrites the six X's in place, so path holds the real folder's name from here
        // on.
        if (!mkdtemp(path.data())) throw Failure("cannot create {}", path);
    }
    ~TemporaryFolder() {
        // With an error code, remove_all reports a file error instead of throwing it, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

bool Play(const Options& options) {
    const bool piped = options.script == "-";
    std::ifstream file;
    // An ifstream may open a directory and then read nothing from it, which would pass as an empty
    // script.
    if (!piped && !std::filesystem::is_directory(options.script)) file.open(options.script);
    if (!piped && !file.is_open()) throw Failure("cannot read {}", options.script);

    // Declared before the driver and so destroyed after it, which keeps the folder until the game
    // has stopped. It stays empty when --data-dir is given.
    std::optional<TemporaryFolder> scratch;
    Paths::SetPlayerFolder(options.dataDir.empty() ? scratch.emplace().path : options.dataDir);
    Screen::SetSize({options.size[0], options.size[1]});
    Jobs::SetWorkerCount(options.workers);
    SetClock(options.clock);

    Driver driver(std::cout);
    StartGame({.seed = options.seed, .audio = AudioOutput::None});
    const bool passed = RunScript(piped ? std::cin : file, options.script, AllCommands(), driver, std::cerr);
    StopGame();
    // Looks once more for trouble that came with the stop. After a failed script this is skipped,
    // as the first failure has already been reported.
    if (passed) driver.CheckHealth();
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Plays Emberfield from a script, on a virtual clock and as fast as it can.");
        Options options;
        Declare(app, options);
        // On a bad option or --help this macro returns from main with its own code, and Play is
        // not reached.
        CLI11_PARSE(app, argc, argv);
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
