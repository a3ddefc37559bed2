#include "PulseConnection.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>

namespace kuvaro {

namespace {

constexpr char Name[] = "Kuvaro";

pa_context* NewContext(pa_threaded_mainloop* loop) {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, Name);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, KUVARO_APP_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, KUVARO_APP_ID);
    pa_context* context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), Name, properties);
    pa_proplist_free(properties);
    return context;
}

}  // namespace

std::unique_ptr<PulseConnection> PulseConnection::start() {
    pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
    if (!loop) return nullptr;
    pa_context* context = NewContext(loop);
    if (!context) {
        pa_threaded_mainloop_free(loop);
        return nullptr;
    }
    // No server is started for the game (a desktop's server starts with the
    // session, or when its socket is first reached): spawning one would
    // hold this thread, and again at each attempt while there is none. A
    // connection refused at once leaves the context failed, which state()
    // tells like any other.
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    if (pa_threaded_mainloop_start(loop) < 0) {
        pa_context_unref(context);
        pa_threaded_mainloop_free(loop);
        return nullptr;
    }
    return std::unique_ptr<PulseConnection>(new PulseConnection(loop, context));
}

PulseConnection::~PulseConnection() {
    {
        const Lock lock(*this);
        pa_context_disconnect(context_);
    }
    // Once the library's thread has ended, nothing else can touch the
    // context: it goes without a race.
    pa_threaded_mainloop_stop(loop_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

PulseConnection::State PulseConnection::state() const {
    const Lock lock(*this);
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) return State::Ready;
    return PA_CONTEXT_IS_GOOD(state) ? State::Connecting : State::Lost;
}

PulseConnection::Lock::Lock(const PulseConnection& connection) : loop_(connection.loop_) {
    pa_threaded_mainloop_lock(loop_);
}

PulseConnection::Lock::~Lock() {
    pa_threaded_mainloop_unlock(loop_);
}

}  // namespace kuvaro
