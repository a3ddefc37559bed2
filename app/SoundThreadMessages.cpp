/*
 * Filters Qt's log through a message handler that drops what comes from one chosen thread or from
 * the "qt.multimedia" categories. Fatal messages and the rest go on to the handler that was there
 * before, or to stderr if there was none.
 */
#include "SoundThreadMessages.h"

#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <cstdio>

namespace kuvaro {

namespace {

std::atomic<QThread*> quietThread{nullptr};
QtMessageHandler previousHandler = nullptr;

bool IsSoundMessage(const QMessageLogContext& context) {
    if (QThread::currentThread() == quietThread.load()) return true;
    const char* category = context.category ? context.category : "";
    return qstrncmp(category, "qt.multimedia", 13) == 0;
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // While no thread is set, nothing is dropped.
    if (type != QtFatalMsg && quietThread.load() && IsSoundMessage(context)) return;
    if (previousHandler) {
        previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

void QuietSoundThreadMessages(QThread* soundThread) {
    // Installed once only: a second installation would store this filter as its own predecessor,
    // and it would call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(FilterMessage);
        return true;
    }();
    (void)installed;
    quietThread.store(soundThread);
}

}  // namespace kuvaro
