/*
 * Runs a private copy of the program once per row and turns the CPU ticks it used into a share of
 * one core. For each row the copy gets its own configuration and environment, its window is found
 * and focused through xdotool, it settles, and the pause key is sent if the row asks for it; only
 * then is the interval timed. The rows run one after another, and a program that does not start or
 * show its window throws, which ends the whole measurement.
 */
#include "IdleCpuBench.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

#include "BenchRuntimeDir.h"
#include "WindowWaits.h"

namespace kuvaro {

namespace {

constexpr int SettleMs = 3000;

void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Repeats the search for up to 20 seconds, as the window appears some time after the process
// starts. An empty string means it was not found.
QString findWindow(const QProcess& game) {
    QString found;
    processEventsUntil(
        [&found, &game] {
            QProcess search;
            search.start(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(game.processId()),
                          QStringLiteral("--name"), QStringLiteral("^Kuvaro$")});
            search.waitForFinished(5000);
            // xdotool prints one id a line and the first is taken. Splitting empty output still
            // gives one empty element, so index 0 exists.
            found = QString::fromLatin1(search.readAllStandardOutput().trimmed().split('\n')[0]);
            return !found.isEmpty();
        },
        20000);
    return found;
}

// User and system time of the process so far, in seconds.
double cpuSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) throw std::runtime_error("the program is gone");
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Counting starts at the state letter, field 3 of the line, so utime and stime, fields 14 and
    // 15, are at 11 and 12. With 100 ticks a second, 150 and 50 ticks make 2 seconds.
    const double ticks = fields[11].toDouble() + fields[12].toDouble();
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// A private copy of the program beside the game's pictures, an empty results
// file and its sound module, with a configuration of its own.
class ProgramCopy {
public:
    ProgramCopy(const QString& program, bool soundOn) {
        const QDir from = QFileInfo(program).dir();
        const QDir to(runtime_.path());
        for (const QString& name :
             {QFileInfo(program).fileName(), QStringLiteral(KUVARO_SOUND_MODULE_NAME)})
            QFile::copy(from.filePath(name), to.filePath(name));
        program_ = to.filePath(QFileInfo(program).fileName());
        QDir(configuration_.path()).mkpath(QStringLiteral("kuvaro"));
        QFile file(configuration_.filePath(QStringLiteral("kuvaro/kuvaro.conf")));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write a configuration");
        file.write(soundOn ? "[sound]\non=true\n" : "[sound]\non=false\n");
    }
    QString program() const { return program_; }
    QString configuration() const { return configuration_.path(); }

private:
    BenchRuntimeDir runtime_;
    QTemporaryDir configuration_;
    QString program_;
};

double measureRow(const QString& program, const IdleCpuRow& row, int seconds) {
    // Declared before the process so that it is destroyed after it: the temporary configuration
    // must last as long as the program runs.
    const ProgramCopy copy(program, row.soundOn);
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), copy.configuration());
    // The path lies in the row's own temporary directory, where no socket is made, so a connection
    // to it fails.
    if (row.serverAway)
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + copy.configuration() + "/no-server");
    game.setProcessEnvironment(environment);
    game.start(copy.program(), {});
    if (!game.waitForStarted(10000)) throw std::runtime_error("the program did not start");
    const QString window = findWindow(game);
    if (window.isEmpty()) throw std::runtime_error("the program's window did not show");
    // The key sent below names no window and goes to the focused one, so the focus has to be in
    // place first.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    processEventsFor(SettleMs);
    if (row.paused) {
        xdotool({QStringLiteral("key"), QStringLiteral("p")});
        // Whatever the pause's key sounded has died away and the output closed.
        processEventsFor(SettleMs);
    }
    const double before = cpuSeconds(game.processId());
    processEventsFor(seconds * 1000);
    const double after = cpuSeconds(game.processId());
    game.kill();
    game.waitForFinished(5000);
    // One core kept busy gives 100: half a CPU second over 10 seconds gives 5. Several busy
    // threads can exceed 100.
    return 100.0 * (after - before) / seconds;
}

}  // namespace

std::vector<IdleCpuRow> measureIdleCpu(const QString& program, int seconds) {
    std::vector<IdleCpuRow> rows;
    for (const bool paused : {true, false}) {
        for (const bool soundOn : {true, false})
            rows.push_back({.paused = paused, .soundOn = soundOn});
    }
    rows.push_back({.paused = true, .soundOn = true, .serverAway = true});
    for (IdleCpuRow& row : rows)
        row.percentOfACore = measureRow(program, row, seconds);
    return rows;
}

}  // namespace kuvaro
