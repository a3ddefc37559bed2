#include "SoundThreadMessages.h"

#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstring>

#include <pthread.h>

namespace kuvaro {

namespace {

std::atomic<QThread*> quietThread{nullptr};
QtMessageHandler previousHandler = nullptr;

// PulseAudio's client library runs its main loop on a thread of its own,
// which it names so; Qt's back end reports a lost server from there.
bool OnPulseAudioThread() {
    char name[16] = {};
    return pthread_getname_np(pthread_self(), name, sizeof name) == 0 &&
           std::strcmp(name, "threaded-ml") == 0;
}

bool IsSoundMessage(const QMessageLogContext& context) {
    if (QThread::currentThread() == quietThread.load() || OnPulseAudioThread()) return true;
    const char* category = context.category ? context.category : "";
    return qstrncmp(category, "qt.multimedia", 13) == 0;
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg && quietThread.load() && IsSoundMessage(context)) return;
    if (previousHandler) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

void QuietSoundThreadMessages(QThread* soundThread) {
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(FilterMessage);
        return true;
    }();
    (void)installed;
    quietThread.store(soundThread);
}

}  // namespace kuvaro
