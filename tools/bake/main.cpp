/*
 * Runs the bake on two folders from the command line; exits with 2 for wrong usage, 1 after an
 * error.
 */
#include <cstdio>

#include <fmt/core.h>

#include "bake/Steps.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake SOURCE_ROOT ASSETS_FOLDER\n");
        return 2;
    }
    try {
        Ember::Bake::Run(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
