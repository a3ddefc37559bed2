// A results file of 200 MB on one line, as a careless or hostile hand may
// leave it, costs the start-up well under a second more than an empty one, and
// the game's peak memory stays under 200 MB. Each start runs in a fresh
// process, timed from its spawning to its first frame.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "RuntimeCopy.h"

namespace kuvaro {
namespace {

struct StartUpCost {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

StartUpCost StartOnce(const QString& runtimeDir) {
    const QByteArray dir = QFile::encodeName(runtimeDir);
    const auto spawned = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(KUVARO_STARTUP_COST_CHILD, KUVARO_STARTUP_COST_CHILD, dir.constData(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    EXPECT_EQ(::wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start failed";
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - spawned;
    return {took.count(), usage.ru_maxrss / 1024.0};  // ru_maxrss is in kilobytes
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One line of 200 MB: a name that never ends, then the other fields.
void WriteHugeResultsFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray block(1 << 20, 'N');
    for (int megabyte = 0; megabyte < 200; ++megabyte)
        ASSERT_EQ(file.write(block), block.size());
    file.write(",5,6,,\r\n");
}

TEST(StartUpCostTest, AHugeResultsFileCostsLittleTimeAndMemory) {
    RuntimeCopy empty;
    empty.overwrite("stat.txt", QByteArray(",,,,\r\n").repeated(8));
    RuntimeCopy huge;
    QFile::remove(huge.resultsFilePath());
    WriteHugeResultsFile(huge.filePath("stat.txt"));

    // One of each first, uncounted, so that both find the libraries, the
    // pictures and the file in the page cache.
    StartOnce(empty.path());
    StartOnce(huge.path());
    std::vector<double> emptyTimes, hugeTimes, emptyPeaks, hugePeaks;
    for (int sample = 0; sample < 5; ++sample) {
        const StartUpCost withEmpty = StartOnce(empty.path());
        const StartUpCost withHuge = StartOnce(huge.path());
        emptyTimes.push_back(withEmpty.milliseconds);
        hugeTimes.push_back(withHuge.milliseconds);
        emptyPeaks.push_back(withEmpty.peakMegabytes);
        hugePeaks.push_back(withHuge.peakMegabytes);
    }
    const double extra = Median(hugeTimes) - Median(emptyTimes);
    const double hugePeak = *std::max_element(hugePeaks.begin(), hugePeaks.end());
    std::printf("start-up, empty results file: median %.0f ms, peak memory %.1f MB\n",
                Median(emptyTimes), *std::max_element(emptyPeaks.begin(), emptyPeaks.end()));
    std::printf("start-up, 200 MB results file: median %.0f ms, peak memory %.1f MB\n",
                Median(hugeTimes), hugePeak);
    EXPECT_LT(extra, 1000.0) << "the huge file costs the start-up too much time";
    EXPECT_LT(hugePeak, 200.0) << "the huge file costs too much memory";
}

}  // namespace
}  // namespace kuvaro
