/*
 * Flips the score choice a thousand times through PlayerSettings, timing each save call by itself,
 * then polls the settings file until it holds the final choice. The first figures show what the
 * caller pays, the last one how long the whole run takes to reach the file.
 */
#include "ChoicesSaveBench.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <vector>

#include "BenchClock.h"
#include "app/window/PlayerSettings.h"

namespace kuvaro {

namespace {

constexpr int kChanges = 1000;

// A file that cannot be opened counts as not holding the choice, so the caller polls on.
bool FileHolds(const PlayerChoices& choices) {
    QFile file(PlayerSettings::FilePath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray wanted = choices.ScoreShown ? "score=true" : "score=false";
    return file.readAll().contains(wanted);
}

}  // namespace

ChoiceSaveFigures measureChoiceSaves() {
    const QTemporaryDir configuration;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));

    PlayerChoices choices;
    std::vector<double> calls;
    const BenchClock::time_point first = BenchClock::now();
    for (int change = 0; change < kChanges; ++change) {
        PlayerChoices next = choices;
        next.ScoreShown = !choices.ScoreShown;
        const BenchClock::time_point start = BenchClock::now();
        PlayerSettings::SaveChanges(choices, next);
        calls.push_back(millisecondsBetween(start, BenchClock::now()));
        choices = next;
    }
    while (!FileHolds(choices))
        QThread::msleep(1);
    // The poll sleeps 1 ms between reads, so this total can run over by about that much.
    const double allInFile = millisecondsBetween(first, BenchClock::now());

    qputenv("XDG_CONFIG_HOME", before);
    return {kChanges, median(calls), *std::max_element(calls.begin(), calls.end()), allInFile};
}

}  // namespace kuvaro
