#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "BenchClock.h"

class QAudioSource;
class QIODevice;

namespace kuvaro {

// Listens to the monitor of the private audio server's null sink (offered as
// the source named KUVARO_TEST_SINK with _ear, see scripts/pulse.sh) and notes when sound
// is first heard after being armed. A sample's time is taken as that of the
// read that brings it, less the samples after it in that read: the capture's
// own delay is left in, so the figure is an upper bound of the true onset.
class MonitorEar : public QObject {
public:
    MonitorEar();
    ~MonitorEar() override;
    // Whether the monitor could be opened.
    bool listening() const { return device_ != nullptr; }
    void arm();
    std::optional<BenchClock::time_point> heardAt() const { return heardAt_; }

private:
    void read();

    std::unique_ptr<QAudioSource> source_;
    QIODevice* device_ = nullptr;
    bool armed_ = false;
    std::optional<BenchClock::time_point> heardAt_;
};

}  // namespace kuvaro
