#pragma once

#include <memory>

struct pa_context;
struct pa_threaded_mainloop;

namespace kuvaro {

// One connection to the desktop's audio server (PulseAudio, or PipeWire's
// server for PulseAudio's clients): the client library's thread and its
// context, made afresh for each attempt, so that a server that went away
// and came back is met with a new connection however long it was away.
// Connecting never waits: state() tells how far it got. The library never
// calls back into the game: its thread only moves bytes, and what it found
// is read from here under its lock, so no object of the game can be reached
// from that thread, whatever comes and goes meanwhile.
class PulseConnection {
public:
    enum class State { Connecting, Ready, Lost };

    // Starts connecting; null when the library cannot even begin.
    static std::unique_ptr<PulseConnection> start();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    State state() const;

    // Held while the context or one of its streams is used.
    class Lock {
    public:
        explicit Lock(const PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    pa_context* context() const { return context_; }

private:
    PulseConnection(pa_threaded_mainloop* loop, pa_context* context)
        : loop_(loop), context_(context) {}

    pa_threaded_mainloop* loop_;
    pa_context* context_;
};

}  // namespace kuvaro
