/*
 * Records a sink's monitor on a background thread and keeps the time of the first loud sample
 * after arm(). The thread goes on reading while unarmed, so old sound does not queue up in front
 * of the new. Call arm() before each sound, then poll heardAt(); results cross between the threads
 * in atomics. Without a sink name or a connection no thread starts and heardAt() stays empty.
 */
#include "MonitorEar.h"

#include <pulse/simple.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace kuvaro {

namespace {

constexpr int Rate = 44100;
// 10 ms a read, so that a sound is timed to within that.
constexpr size_t ReadFrames = Rate / 100;
// About -40 dBFS: far above the null sink's digital silence.
constexpr int Threshold = 328;

pa_simple* OpenMonitor() {
    const char* sink = std::getenv("KUVARO_TEST_SINK");
    if (!sink || !*sink) return nullptr;
    const std::string monitor = std::string(sink) + ".monitor";
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, 1};
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(ReadFrames * sizeof(int16_t));
    return pa_simple_new(nullptr, "kuvaro_bench", PA_STREAM_RECORD, monitor.c_str(), "ear", &spec,
                         nullptr, &buffer, nullptr);
}

}  // namespace

MonitorEar::MonitorEar() : capture_(OpenMonitor()) {
    if (capture_) listener_ = std::thread([this] { listen(); });
}

MonitorEar::~MonitorEar() {
    ending_ = true;
    // The thread reads from the stream, so it must have ended before the stream is freed.
    if (listener_.joinable()) listener_.join();
    if (capture_) pa_simple_free(capture_);
}

void MonitorEar::arm() {
    heardAt_ = 0;
    armed_ = true;
}

std::optional<BenchClock::time_point> MonitorEar::heardAt() const {
    const BenchClock::rep heard = heardAt_.load();
    if (heard == 0) return std::nullopt;
    return BenchClock::time_point(BenchClock::duration(heard));
}

void MonitorEar::listen() {
    std::array<int16_t, ReadFrames> samples{};
    while (!ending_) {
        if (pa_simple_read(capture_, samples.data(), sizeof samples, nullptr) < 0) return;
        const BenchClock::time_point now = BenchClock::now();
        if (!armed_ || heardAt_.load() != 0) continue;
        for (size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(samples[i]) < Threshold) continue;
            // A loud sample at index 341 of 441 has 100 samples from it to the end, so it is
            // placed 2267 microseconds before the read returned.
            const auto after = std::chrono::microseconds((samples.size() - i) * 1000000 / Rate);
            heardAt_ = (now - after).time_since_epoch().count();
            break;
        }
    }
}

}  // namespace kuvaro
