#!/usr/bin/env bash
# Sets up a Debian 12 machine for Lunaroo and builds it.
#   tools/setup.sh run    install what is missing, build (release) and start the app
#   tools/setup.sh test   install what is missing, build (asan) and run every test headless
#   tools/setup.sh build  install what is missing and build (debug)
#   tools/setup.sh install  only install what is missing
#   tools/setup.sh package  install what is missing, build (release) and make the Debian package
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-build}"

install_packages() {
    local wanted missing=()
    wanted=$(sed 's/#.*//' tools/debian-packages.txt)
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install packages" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)"
}

install_packages
case "$mode" in
run)
    build release
    exec build/release/src/lunaroo
    ;;
test)
    build asan
    export QT_QPA_PLATFORM=offscreen
    ctest --preset asan
    ;;
build)
    build debug
    ;;
package)
    build release
    (cd build/release && cpack -G DEB)
    ;;
install) ;;
*)
    echo "usage: $0 [run|test|build|install|package]" >&2
    exit 2
    ;;
esac
