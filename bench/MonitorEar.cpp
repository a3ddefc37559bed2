#include "MonitorEar.h"

#include <QAudioSource>
#include <QMediaDevices>
#include <cstdlib>

namespace kuvaro {

namespace {

constexpr int Rate = 44100;
// About -40 dBFS: far above the null sink's digital silence.
constexpr int Threshold = 328;

QAudioDevice MonitorDevice() {
    const QByteArray sink = qgetenv("KUVARO_TEST_SINK");
    if (sink.isEmpty()) return {};
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        if (device.id() == sink + "_ear") return device;
    }
    return {};
}

}  // namespace

MonitorEar::MonitorEar() {
    const QAudioDevice device = MonitorDevice();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(Rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    source_ = std::make_unique<QAudioSource>(device, format);
    source_->setBufferSize(Rate / 100 * 2);  // 10 ms
    device_ = source_->start();
    if (device_) connect(device_, &QIODevice::readyRead, this, &MonitorEar::read);
}

MonitorEar::~MonitorEar() = default;

void MonitorEar::arm() {
    armed_ = true;
    heardAt_.reset();
}

void MonitorEar::read() {
    const QByteArray bytes = device_->readAll();
    const BenchClock::time_point now = BenchClock::now();
    if (!armed_ || heardAt_) return;
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(samples[i]) < Threshold) continue;
        const auto after = std::chrono::microseconds((count - i) * 1000000 / Rate);
        heardAt_ = now - after;
        return;
    }
}

}  // namespace kuvaro
