/*
 * Explains a failed start from the arguments, the environment and the plugin list alone; no
 * display is contacted here. WhyNoPlatformStarted takes the names from PlatformsAskedFor, has
 * WhatPlatformLacks pick a reason for each, and joins the results with "; ". AvailablePluginsIn
 * turns Qt's fatal message into the plugin list that this needs.
 */
#include "PlatformFailure.h"

#include <QRegularExpression>

#include "QtOptions.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

// Debian's Qt starts on X11 unless told otherwise.
const QString kDefaultPlatform = QStringLiteral("xcb");

// QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, so the context in
// both places must stay "StartUp".
QString Words(const char* source) {
    return Translations::Text("StartUp", source);
}

QString Variable(const QProcessEnvironment& environment, const char* name) {
    return environment.value(QLatin1String(name));
}

// With neither variable set this gives "no compositor at WAYLAND_DISPLAY=wayland-0 (the default:
// WAYLAND_DISPLAY is not set, and XDG_RUNTIME_DIR is not set)". An absolute socket path needs no
// runtime folder, so it never gets the second note.
QString WhatWaylandLacks(const QProcessEnvironment& environment) {
    QString socket = Variable(environment, "WAYLAND_DISPLAY");
    QStringList notes;
    if (socket.isEmpty()) {
        socket = QStringLiteral("wayland-0");
        notes << Words(QT_TRANSLATE_NOOP("StartUp", "the default: WAYLAND_DISPLAY is not set"));
    }
    // A socket's name other than a path is looked for in the runtime folder.
    if (!socket.startsWith('/') && Variable(environment, "XDG_RUNTIME_DIR").isEmpty())
        notes << Words(QT_TRANSLATE_NOOP("StartUp", "XDG_RUNTIME_DIR is not set"));
    QString why =
        Words(QT_TRANSLATE_NOOP("StartUp", "no compositor at WAYLAND_DISPLAY=%1")).arg(socket);
    if (!notes.isEmpty())
        why +=
            QStringLiteral(" (%1)").arg(notes.join(Words(QT_TRANSLATE_NOOP("StartUp", ", and "))));
    return why;
}

QString WhatX11Lacks(const QStringList& arguments, const QProcessEnvironment& environment) {
    // The option outranks the variable: -display :5 with DISPLAY=:0 reports :5.
    const QString fromOption = QtOptionValue(arguments, QStringLiteral("display"));
    if (!fromOption.isEmpty())
        return Words(QT_TRANSLATE_NOOP("StartUp", "X display %1 cannot be reached (from -display)"))
            .arg(fromOption);
    const QString display = Variable(environment, "DISPLAY");
    if (display.isEmpty())
        return Words(QT_TRANSLATE_NOOP("StartUp", "no X display is set (DISPLAY is empty)"));
    return Words(QT_TRANSLATE_NOOP("StartUp", "X display %1 cannot be reached (from DISPLAY)"))
        .arg(display);
}

QString WhatPlatformLacks(const QString& platform, const QStringList& arguments,
                          const QProcessEnvironment& environment,
                          const QStringList& availablePlugins) {
    // Comes first, so that a misspelt name such as "wayalnd" is not blamed on the compositor. An
    // empty list means unknown, and the check is skipped.
    if (!availablePlugins.isEmpty() && !availablePlugins.contains(platform)) {
        return Words(QT_TRANSLATE_NOOP("StartUp", "no such plugin (Qt has: %1)"))
            .arg(availablePlugins.join(QStringLiteral(", ")));
    }
    // A prefix test, so variants such as "wayland-egl" get the same explanation.
    if (platform.startsWith(QLatin1String("wayland"))) return WhatWaylandLacks(environment);
    if (platform == QLatin1String("xcb")) return WhatX11Lacks(arguments, environment);
    return Words(QT_TRANSLATE_NOOP("StartUp", "it could not start"));
}

}  // namespace

QStringList PlatformsAskedFor(const QStringList& arguments,
                              const QProcessEnvironment& environment) {
    QString asked = QtOptionValue(arguments, QStringLiteral("platform"));
    // An empty value counts as not given and falls through to the next source.
    if (asked.isEmpty()) asked = Variable(environment, "QT_QPA_PLATFORM");
    if (asked.isEmpty()) {
        const QString session = Variable(environment, "XDG_SESSION_TYPE");
        // Only "wayland" is taken over from the session; "x11", "tty" or nothing at all gives xcb.
        asked = session == QLatin1String("wayland") ? session : kDefaultPlatform;
    }
    QStringList platforms;
    // "wayland:x;;xcb" gives "wayland" and "xcb". A value of ";" alone gives an empty list, and
    // then WhyNoPlatformStarted returns an empty string.
    for (const QString& entry : asked.split(';', Qt::SkipEmptyParts))
        platforms << entry.section(':', 0, 0);
    return platforms;
}

QString WhyNoPlatformStarted(const QStringList& arguments, const QProcessEnvironment& environment,
                             const QStringList& availablePlugins) {
    QStringList reasons;
    for (const QString& platform : PlatformsAskedFor(arguments, environment)) {
        // Both values go into one arg call, so a "%1" or "%2" inside the platform's name is not
        // replaced in a second pass.
        reasons << Words(QT_TRANSLATE_NOOP("StartUp", "platform \"%1\": %2"))
                       .arg(platform,
                            WhatPlatformLacks(platform, arguments, environment, availablePlugins));
    }
    return reasons.join(QStringLiteral("; "));
}

QStringList AvailablePluginsIn(const QString& qtFatalMessage) {
    // The lazy capture leaves the closing full stop out of the last name: "xcb, wayland." yields
    // "xcb" and "wayland". MultilineOption lets the list end at its own line when more text
    // follows.
    static const QRegularExpression list(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = list.match(qtFatalMessage);
    if (!match.hasMatch()) return {};
    return match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

}  // namespace kuvaro
