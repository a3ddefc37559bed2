/*
 * Points the process's stderr at an unlinked temporary file and searches what lands there with
 * regular expressions. The constructor keeps a duplicate of the old descriptor for the destructor
 * to put back. Each query reads the whole log anew and takes the last match, since a toplevel id
 * can turn up more than once.
 */
#include "WaylandRequestLog.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <stdlib.h>
#include <unistd.h>

namespace kuvaro {

WaylandRequestLog::WaylandRequestLog() {
    char path[] = "/tmp/kuvaro-wayland-log-XXXXXX";
    scratch_ = ::mkstemp(path);
    if (scratch_ < 0) return;
    ::unlink(path);
    // Text still buffered belongs to the old stderr, so it has to leave before the descriptor
    // changes.
    std::fflush(stderr);
    savedStderr_ = ::dup(STDERR_FILENO);
    ::dup2(scratch_, STDERR_FILENO);
}

WaylandRequestLog::~WaylandRequestLog() {
    std::fflush(stderr);
    if (savedStderr_ >= 0) {
        ::dup2(savedStderr_, STDERR_FILENO);
        ::close(savedStderr_);
    }
    if (scratch_ >= 0) ::close(scratch_);
}

bool WaylandRequestLog::Logging() {
    const char* debug = std::getenv("WAYLAND_DEBUG");
    return debug && (std::strstr(debug, "client") || std::strcmp(debug, "1") == 0);
}

QString WaylandRequestLog::text() const {
    std::fflush(stderr);
    QByteArray logged;
    char buffer[65536];
    for (off_t at = 0;;) {
        // Reading at an explicit position leaves alone the file offset that stderr shares with
        // this descriptor, so later log lines still go to the end.
        const ssize_t got = ::pread(scratch_, buffer, sizeof buffer, at);
        if (got <= 0) break;
        logged.append(buffer, got);
        at += got;
    }
    return QString::fromUtf8(logged);
}

int WaylandRequestLog::lastToplevelMade() const {
    static const QRegularExpression made(
        QStringLiteral(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))"));
    int last = -1;
    for (const QRegularExpressionMatch& match : made.globalMatch(text()))
        last = match.captured(1).toInt();
    return last;
}

int WaylandRequestLog::parentGivenTo(int toplevel) const {
    // Only what was asked of the toplevel made last under that id counts.
    const QString log = text();
    const QString made = QStringLiteral("(new id xdg_toplevel@%1)").arg(toplevel);
    // Gives -1 when the creation is not in the log; the search below then starts at 0.
    const qsizetype since = log.lastIndexOf(made);
    const QRegularExpression given(
        QStringLiteral(R"(-> xdg_toplevel@%1\.set_parent\((?:xdg_toplevel@(\d+)|nil)\))")
            .arg(toplevel));
    int parent = -1;
    for (const QRegularExpressionMatch& match : given.globalMatch(log, qMax<qsizetype>(since, 0)))
        parent = match.captured(1).toInt();  // empty for nil: 0
    return parent;
}

}  // namespace kuvaro
