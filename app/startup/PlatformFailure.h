#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kuvaro {

// Why Qt could start none of the platforms asked for, in words for the
// player: each platform named with what it lacks, as in
//   platform "wayland": no compositor at WAYLAND_DISPLAY=wayland-1
//   platform "xcb": X display :5 cannot be reached (from -display)
//   platform "wayalnd": no such plugin (Qt has: xcb, wayland, ...)
// arguments are the program's, as given (Qt's -platform and -display among
// them); availablePlugins are the platform plugins Qt has, as its fatal
// message lists them (empty when unknown: each plugin is then taken to exist).
QString WhyNoPlatformStarted(const QStringList& arguments, const QProcessEnvironment& environment,
                             const QStringList& availablePlugins);

// The platforms Qt tries, in turn: the last -platform, else QT_QPA_PLATFORM
// (a list such as "wayland;xcb"), else the one the desktop session names,
// else X11. Each without its ":options".
QStringList PlatformsAskedFor(const QStringList& arguments, const QProcessEnvironment& environment);

// The plugins named in Qt's fatal message "... Available platform plugins are:
// xcb, wayland." (empty when the message lists none).
QStringList AvailablePluginsIn(const QString& qtFatalMessage);

}  // namespace kuvaro
