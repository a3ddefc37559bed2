#!/usr/bin/env bash
# Checks that the Debian packages that Kuvaro builds, tests and runs with are
# present. When some are missing it prints the one apt-get line to run and
# exits 1, as root too: it changes nothing on the machine unless told to.
# With --install it installs them itself (as root; otherwise it prints the
# line), as ./test.sh and ./run.sh ask it to.
# Usage: scripts/deps.sh [--install] [packaging]   (packaging: also what
# building and checking the .deb needs)
set -euo pipefail

install=no
if [ "${1:-}" = --install ]; then
    install=yes
    shift
fi

KUVARO_PACKAGES=(
    g++ cmake make
    qt6-base-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
    # Translations: Qt Linguist's lupdate and lrelease with their CMake
    # functions, gettext's xgettext and msgfmt for the desktop entry and the
    # AppStream metadata, and Qt's own translations of its standard texts.
    qt6-l10n-tools qt6-tools-dev gettext qt6-translations-l10n
    # Gamepads: SDL's game-controller and joystick parts.
    libsdl2-dev
    # Sound: the audio server's client library (PulseAudio's, which PipeWire's
    # server answers too), and a private PulseAudio server with parec for the
    # sound tests.
    libpulse-dev pulseaudio pulseaudio-utils
    libgtest-dev libbenchmark-dev
    # Window tests: the screen, and two window managers with full screen
    # (openbox, icewm), driven from outside by wmctrl and xdotool.
    xvfb xauth x11-utils openbox icewm wmctrl
    clang libclang-rt-dev
    fonts-dejavu-core fonts-liberation
    # Wayland: Qt's platform plugin, and a headless Weston with Mesa's EGL for the tests.
    qt6-wayland weston libegl-mesa0
    # The install test: the ecosystem's validators and a hand on the X display.
    desktop-file-utils appstream xdotool
    # The save test that stops the real program dead at each system call.
    strace
)
if [ "${1:-}" = packaging ]; then
    KUVARO_PACKAGES+=(dpkg-dev file lintian)
fi

missing=()
for package in "${KUVARO_PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$install" = no ] || [ "$(id -u)" -ne 0 ]; then
    sudo=$([ "$(id -u)" -eq 0 ] || echo "sudo ")
    echo "Kuvaro needs these packages; please run:" >&2
    echo "  ${sudo}apt-get update && ${sudo}apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
