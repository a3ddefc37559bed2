/*
 * Between hold and release, Qt's messages collect in a vector and whatever is written to
 * descriptor 2 goes to a temporary file, with the real stderr kept as a duplicate descriptor.
 * Release undoes both diversions before it prints anything, then plays back the file first and the
 * messages second, so the order between the two kinds is not kept. The state is global to the file
 * and serves one hold at a time.
 */
#include "HeldOutput.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace kuvaro {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The message handler is a plain function, so what it holds is kept here.
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;
HeldOutput::FatalAction fatalAction = nullptr;
std::FILE* scratch = nullptr;
int savedStderr = -1;

void GiveStderrBack() {
    // Flushed while descriptor 2 still points at the scratch file, so buffered text lands there.
    // Once savedStderr is -1, a further call only flushes.
    std::fflush(stderr);
    if (savedStderr < 0) return;
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);
    savedStderr = -1;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && fatalAction) {
        GiveStderrBack();
        fatalAction(text);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

void PassOnScratch() {
    std::rewind(scratch);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, scratch)) > 0;)
        std::fwrite(buffer, 1, got, stderr);
    std::fflush(stderr);
}

void PassOnMessages() {
    for (const HeldMessage& held : heldMessages) {
        // The context stores bare pointers, so they must point into held, which outlives the
        // handler's call.
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        if (handlerBefore) {
            handlerBefore(held.type, context, held.text);
        } else {
            qt_message_output(held.type, context, held.text);
        }
    }
}

}  // namespace

void HeldOutput::hold(FatalAction onFatal) {
    fatalAction = onFatal;
    handlerBefore = qInstallMessageHandler(HoldMessage);
    std::fflush(stderr);
    scratch = std::tmpfile();
    // Without a scratch file only Qt's messages are held; direct writes still reach stderr.
    if (!scratch) return;
    savedStderr = ::dup(STDERR_FILENO);
    if (savedStderr >= 0 && ::dup2(::fileno(scratch), STDERR_FILENO) < 0) GiveStderrBack();
}

void HeldOutput::release(bool passOn) {
    // Must precede the replay: with HoldMessage still installed, qt_message_output would append to
    // the vector being walked.
    qInstallMessageHandler(handlerBefore);
    GiveStderrBack();
    if (scratch && passOn) PassOnScratch();
    if (passOn) PassOnMessages();
    if (scratch) std::fclose(scratch);
    scratch = nullptr;
    heldMessages.clear();
    fatalAction = nullptr;
}

}  // namespace kuvaro
