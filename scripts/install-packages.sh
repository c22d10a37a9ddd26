#!/usr/bin/env bash
# Usage: install-packages.sh [LIST]
# Installs whichever of the packages in the list this machine lacks. The list is packages.txt unless another is given.
set -euo pipefail

mapfile -t wanted < <(grep -Ev '^(#|$)' "${1:-$(dirname "$0")/packages.txt}")

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Make sure that your system's equivalents of these Debian packages are installed:"
    printf '  %s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
