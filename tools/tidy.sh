#!/usr/bin/env bash
# Usage: tidy.sh [FILE...]
# Runs clang-tidy with the repository's checks over the sources of src/ and tools/, or over the files given.
# It reads the release build's compile commands, and fails on the first finding of any file.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/install-packages.sh scripts/packages-tidy.txt
cmake --preset release --log-level=WARNING >/dev/null

files=("$@")
((${#files[@]})) || mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
# The compile commands carry warning options that only g++ knows.
printf '%s\n' "${files[@]}" |
    xargs -P "${JOBS:-$(nproc)}" -n 8 clang-tidy-16 -p build/release --quiet --extra-arg=-Wno-unknown-warning-option
