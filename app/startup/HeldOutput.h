#pragma once

class QString;

namespace kuvaro {

// Holds back what is said on stderr while it is held: Qt's messages (through
// its message handler) and what the libraries below Qt write straight to
// stderr (sent to a scratch file meanwhile). Released, it is passed on as it
// would have been printed, or dropped. A fatal message of Qt, after which Qt
// would abort, gives stderr back and runs onFatal with the message's text,
// which must not return.
// One at a time in a program.
class HeldOutput {
public:
    using FatalAction = void (*)(const QString& message);

    void hold(FatalAction onFatal);
    void release(bool passOn);
};

}  // namespace kuvaro
