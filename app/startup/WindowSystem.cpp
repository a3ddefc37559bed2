#include "WindowSystem.h"

#include <QFile>
#include <QOpenGLContext>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "HeldOutput.h"
#include "PlatformFailure.h"
#include "results/dialogs/ErrorReport.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

// What the program was started with, before Qt takes its options from argv:
// the report of a failed start names the platform and display asked for.
QString programName = QStringLiteral("kuvaro");
QStringList startArguments;

void RememberCommandLine(int argc, char** argv) {
    startArguments.clear();
    for (int i = 0; i < argc; ++i)
        startArguments << QFile::decodeName(argv[i]);
    const QString name = startArguments.isEmpty() ? QString() : startArguments.first();
    const QString baseName = name.section('/', -1);
    if (!baseName.isEmpty()) programName = baseName;
}

void SayWhyTheGameCannotShow(const QString& why) {
    const QString line =
        Translations::Text("StartUp", QT_TRANSLATE_NOOP("StartUp", "%1: cannot show the game: %2"))
            .arg(programName, why);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Qt could start none of the platforms asked for; it would abort now. The
// game ends as any program that cannot run.
[[noreturn]] void ReportNoPlatform(const QString& qtMessage) {
    SayWhyTheGameCannotShow(WhyNoPlatformStarted(
        startArguments, QProcessEnvironment::systemEnvironment(), AvailablePluginsIn(qtMessage)));
    std::_Exit(1);
}

// A context made and dropped before any window: the first one costs the
// driver's loading, which the main window's context would cost anyway.
bool PlatformHasOpenGL() {
    QOpenGLContext probe;
    return probe.create();
}

// Desktops, where a player sits before the screen and sees the error box.
bool PlatformIsADesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

struct Unusable {
    QString why;
    bool tellInABox = false;
};

std::optional<Unusable> WhyThePlatformCannotShowTheGame() {
    const QString platform = QGuiApplication::platformName();
    if (!PlatformShowsWindows())
        return Unusable{
            Translations::Text("StartUp",
                               QT_TRANSLATE_NOOP("StartUp", "the platform \"%1\" shows no windows"))
                .arg(platform)};
    if (!PlatformHasOpenGL()) {
        return Unusable{
            Translations::Text(
                "StartUp",
                QT_TRANSLATE_NOOP("StartUp", "platform \"%1\": no OpenGL on that platform"))
                .arg(platform),
            PlatformIsADesktop()};
    }
    return std::nullopt;
}

}  // namespace

bool PlatformShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::unique_ptr<QApplication> StartOnWindowSystem(int& argc, char** argv) {
    RememberCommandLine(argc, argv);
    // If Qt cannot start, or the platform cannot show the game, the player
    // reads one line of ours instead of several of Qt's and of the window
    // system's libraries.
    HeldOutput output;
    output.hold(ReportNoPlatform);
    auto application = std::make_unique<QApplication>(argc, argv);
    Translations::Install();
    const std::optional<Unusable> unusable = WhyThePlatformCannotShowTheGame();
    output.release(!unusable);
    if (!unusable) return application;
    SayWhyTheGameCannotShow(unusable->why);
    if (unusable->tellInABox)
        ReportError(
            nullptr,
            Translations::Text("StartUp", QT_TRANSLATE_NOOP("StartUp", "Cannot show the game: %1"))
                .arg(unusable->why)
                .toStdString());
    return nullptr;
}

}  // namespace kuvaro
