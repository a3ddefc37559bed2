/*
 * Plays samples through one stream of the audio library, whose own thread works on the same
 * objects, so each method takes the connection's lock first. Opening only begins here: the caller
 * polls the state or the writable frames until the stream is ready, then writes no more than there
 * is room for. The connection must outlive the stream, since closing needs its lock too.
 */
#include "PulseStream.h"

#include <pulse/stream.h>

#include "PulseConnection.h"
#include "app/sound/CueSoundNames.h"

namespace kuvaro {

namespace {

constexpr size_t FrameBytes = sizeof(int16_t);
constexpr uint32_t ServerChooses = static_cast<uint32_t>(-1);

}  // namespace

std::unique_ptr<PulseStream> PulseStream::open(const PulseConnection& connection, int bufferMs) {
    const PulseConnection::Lock lock(connection);
    const pa_sample_spec spec{PA_SAMPLE_S16LE, CueSampleRate, 1};
    pa_stream* stream = pa_stream_new(connection.context(), "Kuvaro", &spec, nullptr);
    if (!stream) return nullptr;
    pa_buffer_attr buffer{};
    buffer.maxlength = ServerChooses;
    // The length is in bytes: at 44100 frames a second, 50 ms would be 2205 frames, so 4410 bytes.
    buffer.tlength = static_cast<uint32_t>(CueSampleRate * bufferMs / 1000 * FrameBytes);
    buffer.prebuf = ServerChooses;
    buffer.minreq = ServerChooses;
    buffer.fragsize = ServerChooses;
    // The server sets its own latency to the buffer asked for, so that what
    // is written is heard that soon.
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        pa_stream_unref(stream);
        return nullptr;
    }
    return std::unique_ptr<PulseStream>(new PulseStream(connection, stream));
}

PulseStream::~PulseStream() {
    const PulseConnection::Lock lock(connection_);
    // A stream that has failed or ended has nothing left to disconnect; its reference is still
    // given back.
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

PulseStream::State PulseStream::state() const {
    const PulseConnection::Lock lock(connection_);
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return State::Ready;
    return PA_STREAM_IS_GOOD(state) ? State::Opening : State::Lost;
}

size_t PulseStream::writableFrames() const {
    const PulseConnection::Lock lock(connection_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY) return 0;
    const size_t bytes = pa_stream_writable_size(stream_);
    // The library reports an error as the largest size_t, which would otherwise pass for an
    // enormous room.
    return bytes == static_cast<size_t>(-1) ? 0 : bytes / FrameBytes;
}

bool PulseStream::write(const int16_t* samples, size_t frames) {
    const PulseConnection::Lock lock(connection_);
    // Without a free callback the library copies the samples, so the caller may discard its block
    // on return.
    return pa_stream_write(stream_, samples, frames * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE) ==
           0;
}

}  // namespace kuvaro
