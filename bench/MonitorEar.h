#pragma once

#include <atomic>
#include <optional>
#include <thread>

#include "BenchClock.h"

struct pa_simple;

namespace kuvaro {

// Listens to the monitor of the private audio server's null sink (named by
// KUVARO_TEST_SINK, see scripts/pulse.sh) on a thread of its own and notes
// when sound is first heard after being armed. A sample's time is taken as
// that of the read that brings it, less the samples after it in that read:
// the capture's own delay is left in, so the figure is an upper bound of the
// true onset.
class MonitorEar {
public:
    MonitorEar();
    ~MonitorEar();
    MonitorEar(const MonitorEar&) = delete;
    MonitorEar& operator=(const MonitorEar&) = delete;

    // Whether the monitor could be opened.
    bool listening() const { return capture_ != nullptr; }
    void arm();
    std::optional<BenchClock::time_point> heardAt() const;

private:
    void listen();

    pa_simple* capture_ = nullptr;
    std::atomic<bool> armed_{false};
    std::atomic<bool> ending_{false};
    // 0 until heard since armed.
    std::atomic<BenchClock::rep> heardAt_{0};
    std::thread listener_;
};

}  // namespace kuvaro
