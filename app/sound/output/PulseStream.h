#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct pa_stream;

namespace kuvaro {

class PulseConnection;

// A playback stream to the audio server's default output, on a connection
// that outlives it: the cues' mono 16-bit samples at their rate, with a
// short buffer that the output keeps full. Like the connection, it is only
// asked about its state, never called back.
class PulseStream {
public:
    enum class State { Opening, Ready, Lost };

    // Starts opening it; null when the connection refuses at once.
    static std::unique_ptr<PulseStream> open(const PulseConnection& connection, int bufferMs);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    State state() const;
    // How many frames may be written now; none until it is ready.
    size_t writableFrames() const;
    bool write(const int16_t* samples, size_t frames);

private:
    PulseStream(const PulseConnection& connection, pa_stream* stream)
        : connection_(connection), stream_(stream) {}

    const PulseConnection& connection_;
    pa_stream* stream_;
};

}  // namespace kuvaro
