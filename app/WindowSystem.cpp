#include "WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "HeldOutput.h"

namespace kuvaro {

namespace {

std::string programName = "kuvaro";

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string BaseName(const char* path) {
    const std::string name = path ? path : "";
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Names whichever of the variables that choose the display are set.
std::string DisplaySettings() {
    std::string settings;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const std::string value = EnvironmentValue(name);
        if (value.empty()) continue;
        if (!settings.empty()) settings += ", ";
        settings += std::string(name) + "=" + value;
    }
    return settings;
}

// Qt could not connect to any window system; it would abort now. The game
// ends as any program that cannot run.
[[noreturn]] void ReportNoDisplay() {
    const std::string settings = DisplaySettings();
    const std::string why = settings.empty() ? "no display is set (DISPLAY is empty)"
                                             : "the display cannot be reached (" + settings + ")";
    std::fprintf(stderr, "%s: cannot show the game: %s\n", programName.c_str(), why.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

bool PlatformShowsWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

std::unique_ptr<QApplication> StartOnWindowSystem(int& argc, char** argv) {
    if (argc > 0 && !BaseName(argv[0]).empty()) programName = BaseName(argv[0]);
    // If Qt cannot connect, the player reads one line of ours instead of
    // several of Qt's and of the window system's libraries.
    HeldOutput output;
    output.hold(ReportNoDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    const bool showsWindows = PlatformShowsWindows();
    output.release(showsWindows);
    if (!showsWindows) {
        std::fprintf(stderr, "%s: cannot show the game: the platform \"%s\" shows no windows\n",
                     programName.c_str(), qPrintable(QGuiApplication::platformName()));
        return nullptr;
    }
    return application;
}

}  // namespace kuvaro
