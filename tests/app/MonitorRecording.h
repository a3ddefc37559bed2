#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <vector>

namespace kuvaro {

// What the private audio server's null sink plays, recorded from its monitor
// with parec (mono, 16 bits, 44.1 kHz) into a file: the test's ears. The sink
// is named by KUVARO_TEST_SINK, which tests/app/on_private_pulse.sh sets.
class MonitorRecording {
public:
    static constexpr int SampleRate = 44100;

    ~MonitorRecording();
    // Starts recording and returns once the samples flow, in step with the
    // clock; false (with the reason) when there is no server or sink.
    bool start(std::string& whyNot);
    // What has been recorded so far, in -1..1.
    std::vector<double> samplesSoFar() const;
    // Stops and gives what was recorded.
    std::vector<double> stop();

private:
    qint64 bytesSoFar() const;

    QTemporaryDir folder_;
    QProcess parec_;
};

}  // namespace kuvaro
