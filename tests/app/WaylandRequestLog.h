#pragma once

#include <QString>

namespace kuvaro {

// What this program asks of the Wayland compositor, as libwayland-client
// logs it on stderr when WAYLAND_DEBUG=client is set: the log is sent to a
// scratch file while this object lives, and stderr is given back after.
// It shows what reached the compositor, where Qt's own objects only show what
// Qt meant to send.
class WaylandRequestLog {
public:
    WaylandRequestLog();
    ~WaylandRequestLog();
    WaylandRequestLog(const WaylandRequestLog&) = delete;
    WaylandRequestLog& operator=(const WaylandRequestLog&) = delete;

    // Whether the client library logs at all (WAYLAND_DEBUG=client).
    static bool Logging();

    // The id of the xdg_toplevel made last, or -1. A window gets a toplevel
    // of its own each time it is shown; ids of destroyed ones are used again.
    int lastToplevelMade() const;
    // The id of the toplevel given as parent to the toplevel made last under
    // that id (by its latest set_parent), 0 for none (nil), -1 when it was
    // given none.
    int parentGivenTo(int toplevel) const;

private:
    QString text() const;

    int scratch_ = -1;
    int savedStderr_ = -1;
};

}  // namespace kuvaro
