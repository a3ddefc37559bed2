#pragma once

#include <QString>
#include <QStringList>

namespace kuvaro {

// Qt's own command-line options, as Qt 6 takes them in QGuiApplication,
// QApplication and its X11 platform (-platform xcb, -style=fusion, -reverse).
// The game passes them on to Qt untouched; the first look at the command line
// sets them aside, so that anything else can be refused before a display is
// needed.

// The arguments without Qt's options and the values they take; the first
// argument, the program, stays.
QStringList WithoutQtOptions(const QStringList& arguments);

// The value of the last use of Qt's option name (without dashes: "platform"),
// as Qt would take it; empty when it is not given.
QString QtOptionValue(const QStringList& arguments, const QString& name);

}  // namespace kuvaro
