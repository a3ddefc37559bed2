# `cpack -G DEB` in the build folder makes kuvaro_<version>_<arch>.deb from the
# install rules: the game, its pictures, icons, desktop entry, metadata,
# manual page, copyright and changelog. Tests, benchmarks and test tools have
# no install rules, so they never reach the package. Debian keeps games in
# /usr/games: scripts/package.sh configures with CMAKE_INSTALL_BINDIR=games.
set(CPACK_PACKAGE_NAME kuvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kuvaro developers")
set(CPACK_PACKAGE_CONTACT "${KUVARO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3-D puzzle game: fill the ring around the marker")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KUVARO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries' packages come from the binary and from the sound module in
# the game's private library folder (libpulse0 among them); the dialogs'
# fonts and Qt's window system plugins are loaded at run time and must be
# named. A PulseAudio server, or PipeWire's, plays the sound (without one the
# game is silent, so it is recommended, not required).
# Qt's own translations give its standard buttons and the headings of --help
# in the player's language; without them those few words stay English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, pipewire-pulse | pulseaudio, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary on the description's first line; these lines follow it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Figures of four blocks fly in from the four sides of a square board, one
after another. The player never steers a figure but moves the whole pile,
so that the figure meets it where it should. Filling the eight cells around
the marker cuts the ring out and scores the blocks removed. The game is drawn
with OpenGL, turns with the mouse, and keeps a table of the best results.")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
