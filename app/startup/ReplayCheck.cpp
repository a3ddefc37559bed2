/*
 * Checks one replay in three stages, each of which can end in a refusal: reading the file, parsing
 * it into a record, and playing that record to compare its score. The order matters, as each stage
 * uses what the one before it produced. Both outcomes come back as a CommandLineAnswer; nothing is
 * printed here.
 */
#include "ReplayCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>

#include "game/record/Replay.h"
#include "game/record/ReplayFile.h"

namespace kuvaro {

namespace {

// None shares the answer for damage, so a missing record without a stated reason still gets a
// sentence.
QString RefusalText(ReplayRefusal refusal) {
    switch (refusal) {
        case ReplayRefusal::NotAReplay:
            return QCoreApplication::translate("ReplayCheck", "not a Kuvaro replay");
        case ReplayRefusal::Truncated:
            return QCoreApplication::translate("ReplayCheck", "the replay is cut short");
        case ReplayRefusal::TooLarge:
            return QCoreApplication::translate("ReplayCheck",
                                               "the file is too large to be a replay");
        case ReplayRefusal::NewerFormat:
            return QCoreApplication::translate(
                "ReplayCheck", "the replay was written by a newer version of Kuvaro");
        case ReplayRefusal::OtherRules:
            return QCoreApplication::translate(
                "ReplayCheck",
                "the replay was recorded under rules this version of Kuvaro does not play");
        case ReplayRefusal::Damaged:
        case ReplayRefusal::None:
            break;
    }
    return QCoreApplication::translate("ReplayCheck", "the replay is damaged or was edited");
}

// Builds a line such as "kuvaro: old.rep: the replay is cut short", with status 1 and nothing for
// standard output.
CommandLineAnswer Refused(const QString& programName, const QString& file, const QString& why) {
    return {1, {}, programName + QStringLiteral(": ") + file + QStringLiteral(": ") + why + '\n'};
}

}  // namespace

CommandLineAnswer CheckReplayAnswer(const QString& programName, const QString& file) {
    const ReplayFileReading read = ReadReplayFile(QFile::encodeName(file).toStdString());
    if (read.error != 0) {
        // strerror answers in the locale's encoding, hence fromLocal8Bit.
        return Refused(programName, file, QString::fromLocal8Bit(std::strerror(read.error)));
    }
    // Guards the dereference of record in the next step.
    if (!read.reading.record) return Refused(programName, file, RefusalText(read.reading.refusal));
    const ReplayCheck check = CheckRecord(*read.reading.record);
    // Whatever the kind of failure, the player gets this one sentence.
    if (check.failure) {
        return Refused(programName, file,
                       QCoreApplication::translate(
                           "ReplayCheck", "the replay does not reproduce the score it claims"));
    }
    // Prints the values the rules reproduced, read only once failure is ruled out: Bonus 120 and
    // Seconds 45 give "bonus 120, seconds 45".
    return {0,
            QCoreApplication::translate("ReplayCheck", "bonus %1, seconds %2")
                    .arg(check.reproduced->Bonus)
                    .arg(check.reproduced->Seconds) +
                '\n',
            {}};
}

}  // namespace kuvaro
