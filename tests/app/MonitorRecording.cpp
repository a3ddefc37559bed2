/*
 * Runs parec as a child process that writes raw samples into a file in a temporary folder, and
 * reads that file back as numbers. start() returns only once the file has grown past zero bytes,
 * so samplesSoFar() can then read it while parec still writes. stop() ends the process first and
 * reads the same file after that.
 */
#include "MonitorRecording.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

namespace kuvaro {

namespace {

QString RecordingPath(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("monitor.raw"));
}

}  // namespace

MonitorRecording::~MonitorRecording() {
    // A test that fails early may never call stop(); parec is ended here, while folder_ still
    // exists.
    if (parec_.state() != QProcess::NotRunning) stop();
}

qint64 MonitorRecording::bytesSoFar() const {
    return QFileInfo(RecordingPath(folder_)).size();
}

bool MonitorRecording::start(std::string& whyNot) {
    const QByteArray sink = qgetenv("KUVARO_TEST_SINK");
    if (sink.isEmpty()) {
        whyNot = "no test sink: run under tests/app/on_private_pulse.sh";
        return false;
    }
    parec_.setStandardOutputFile(RecordingPath(folder_));
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=%1.monitor").arg(QString::fromLocal8Bit(sink)),
                  QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--raw"),
                  QStringLiteral("--latency-msec=10")});
    if (!parec_.waitForStarted(5000)) {
        whyNot = "parec did not start";
        return false;
    }
    // The monitor takes a moment to deliver its first samples; from then on
    // they come at the pace of the clock.
    if (!QTest::qWaitFor([this] { return bytesSoFar() > 0; }, 10000)) {
        whyNot = "the monitor delivered nothing: " + parec_.readAllStandardError().toStdString();
        return false;
    }
    QTest::qWait(100);
    return true;
}

std::vector<double> MonitorRecording::stop() {
    parec_.terminate();
    parec_.waitForFinished(5000);
    return samplesSoFar();
}

std::vector<double> MonitorRecording::samplesSoFar() const {
    QFile file(RecordingPath(folder_));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Two bytes make one sample, and an odd last byte is dropped, as when a read falls in the
    // middle of a write: 5 bytes give 2 samples. Dividing by 32768 turns -32768 into -1.0 and
    // 32767 into just under 1.
    std::vector<double> samples(static_cast<size_t>(bytes.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i) / 32768.0;
    return samples;
}

}  // namespace kuvaro
