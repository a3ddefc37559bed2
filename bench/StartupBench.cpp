/*
 * Times start-ups by spawning a fresh child process for each sample and reading the line it prints
 * at its first swap. runChild gives the child its configuration folder, notes the clock, starts it
 * and waits; parseFirstSwap turns the output into a time from main and a time from spawning.
 * measureStartups runs each kind once uncounted, then takes the samples in turn and reduces each
 * series to its median. A child that fails or reports no swap ends the whole measurement with an
 * exception.
 */
#include "StartupBench.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "BenchClock.h"
#include "StartupChildren.h"

namespace kuvaro {

namespace {

constexpr int SamplesEach = 9;
constexpr int ChildWaitMs = 30000;

struct StartupSample {
    double fromMainMs = 0;
    double fromSpawnMs = 0;
};

struct SampleSeries {
    std::vector<double> fromMain;
    std::vector<double> fromSpawn;
    void add(const StartupSample& sample) {
        fromMain.push_back(sample.fromMainMs);
        fromSpawn.push_back(sample.fromSpawnMs);
    }
};

StartupSample parseFirstSwap(const QByteArray& output, BenchClock::time_point spawned) {
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        // Other lines the child may print are passed over; the tagged line has exactly three
        // fields.
        if (fields.size() != 3 || fields[0] != FirstSwapTag) continue;
        StartupSample sample;
        sample.fromMainMs = fields[1].toDouble();
        // The child sends its swap as a reading of the steady clock, which both processes share: a
        // swap at 5250 ms after a spawn at 5000 ms gives 250 ms.
        sample.fromSpawnMs = fields[2].toDouble() - millisecondsSinceEpoch(spawned);
        return sample;
    }
    throw std::runtime_error("a start-up child reported no swap");
}

// The player's configuration of a child: a folder of its own, with the
// sound on (no file: the defaults; the uncounted first run is the game's
// very first start, which lays the file down, so the counted runs start as
// a returning player's game does) or off.
class ChildConfiguration {
public:
    explicit ChildConfiguration(bool soundOn) {
        if (soundOn) return;
        QDir(folder_.path()).mkpath(QStringLiteral("kuvaro"));
        QFile file(folder_.filePath(QStringLiteral("kuvaro/kuvaro.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write("[sound]\non=false\n") < 0)
            throw std::runtime_error("cannot write a child's configuration");
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment, the display included, is inherited; moving the
        // configuration folder keeps the player's own settings out of the runs.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.path());
        return environment;
    }

private:
    // The folder is deleted with this object, so it must outlive the children that use it.
    QTemporaryDir folder_;
};

StartupSample runChild(const QStringList& arguments, const ChildConfiguration& configuration) {
    QProcess child;
    child.setProcessEnvironment(configuration.environment());
    // Read before start(), so that the creation of the process is counted.
    const BenchClock::time_point spawned = BenchClock::now();
    child.start(startupChildProgram(), arguments);
    const bool finished = child.waitForFinished(ChildWaitMs);
    // A child that cannot start, runs too long, crashes or exits with another status than 0 gives
    // no sample.
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        throw std::runtime_error("start-up child " + arguments.join(' ').toStdString() +
                                 " failed: " + child.readAllStandardError().toStdString());
    }
    return parseFirstSwap(child.readAllStandardOutput(), spawned);
}

}  // namespace

StartupFigures measureStartups(const QString& runtimeDir) {
    const QStringList gameChild{StartupChildFlag, GameChildMode, runtimeDir};
    const QStringList bareChild{StartupChildFlag, BareChildMode};
    const QStringList sameFrameChild{StartupChildFlag, SameFrameChildMode, runtimeDir};
    // One of each first, uncounted, so both find the libraries and pictures
    // in the page cache.
    const ChildConfiguration soundOn(true);
    const ChildConfiguration soundOff(false);
    runChild(gameChild, soundOn);
    runChild(gameChild, soundOff);
    runChild(bareChild, soundOn);
    runChild(sameFrameChild, soundOn);

    SampleSeries game;
    SampleSeries gameSoundOff;
    SampleSeries bare;
    SampleSeries sameFrame;
    // The four kinds take turns, so that a slow spell of the machine falls on each of them and not
    // on one series.
    for (int sample = 0; sample < SamplesEach; ++sample) {
        game.add(runChild(gameChild, soundOn));
        gameSoundOff.add(runChild(gameChild, soundOff));
        bare.add(runChild(bareChild, soundOn));
        sameFrame.add(runChild(sameFrameChild, soundOn));
    }

    StartupFigures figures;
    figures.samplesEach = SamplesEach;
    figures.gameMs = median(game.fromMain);
    figures.bareMs = median(bare.fromMain);
    figures.gameSoundOffMs = median(gameSoundOff.fromMain);
    figures.gameFromSpawnMs = median(game.fromSpawn);
    figures.bareFromSpawnMs = median(bare.fromSpawn);
    figures.sameFrameMs = median(sameFrame.fromMain);
    figures.sameFrameFromSpawnMs = median(sameFrame.fromSpawn);
    return figures;
}

}  // namespace kuvaro
