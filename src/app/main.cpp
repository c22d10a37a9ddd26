/*
 * Reads the command line, checks the installation, opens the window and plays the game until the
 * main loop ends. Failures below travel up as exceptions to `main`, which prints their sentence to
 * the error stream and returns a failing exit code.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "core/data/GameDataSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/text/Fonts.h"

namespace Ember {
namespace {

// The problem is worded to fit before the folder, as in "missing from" or "damaged in".
[[noreturn]] void FailInstallation(std::string_view problem) {
    throw std::runtime_error(
        fmt::format("The game's files are {} {}: build or install it again.", problem, Paths::Assets().string()));
}

void RequireInstallation() {
    if (!std::filesystem::is_directory(Paths::Assets() / "art")) FailInstallation("missing from");
    if (!Fonts::Problem().empty()) throw std::runtime_error(std::string(Fonts::Problem()));
}

void Play(const Window::Settings& settings) {
    RequireInstallation();
    Window window(settings);
    StartGame({.seed = std::random_device()()});
    RunMainLoop(window);
    // Read before `StopGame` tears the game down, but thrown only afterwards, so that a damaged
    // installation still gets an orderly stop.
    const bool isDamaged = Game::GameData().HasFailed();
    StopGame();
    if (isDamaged) FailInstallation("damaged in");
}

}  // namespace
}  // namespace Ember

int main(int argc, char** argv) {
    using namespace Ember;

    try {
        CLI::App app("Emberfield: one rider, weapons that fire themselves, and a horde that closes in.");
        std::string dataFolder;
        std::string size = "540x960";
        app.set_version_flag("--version", "Emberfield " + Application::Version());
        app.add_option("--data-dir", dataFolder, "Keep the save and the preferences in this folder")->type_name("DIR");
        app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
        // This macro returns from `main` by itself for `--help`, `--version` or a wrong argument,
        // so no window opens then.
        CLI11_PARSE(app, argc, argv);

        // Must precede `Play`, because `StartGame` expects the folder to be chosen.
        if (!dataFolder.empty()) Paths::SetPlayerFolder(dataFolder);
        Play({.title = "Emberfield", .size = Screen::ParseSize(size)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
