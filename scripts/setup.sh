#!/usr/bin/env bash
# Installs what building and testing Namrix needs on Debian 12 or Ubuntu, skipping what is there,
# and fetches the poems the names from the classics come from (scripts/fetch-poetry.sh).
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libgumbo-dev unicode-data
    libcurl4-openssl-dev libbrotli-dev libzstd-dev
    libbenchmark-dev
    fonts-noto-cjk
    clang libclang-rt-14-dev
    xvfb xauth xdotool imagemagick python3 libxcb-damage0
    dpkg-dev desktop-file-utils appstream
    opencc
    # The report's tests read the PDFs back with pdftotext and pdfinfo.
    poppler-utils
)
# npm fetches the poems (scripts/fetch-poetry.sh). A Node.js from elsewhere (nodesource, nvm)
# brings its own npm, which Debian's npm package would conflict with.
if ! command -v npm >/dev/null; then
    packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: everything needed is installed"
    exec bash "$(dirname "${BASH_SOURCE[0]}")/fetch-poetry.sh"
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"

bash "$(dirname "${BASH_SOURCE[0]}")/fetch-poetry.sh"
