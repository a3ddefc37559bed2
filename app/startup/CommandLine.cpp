#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "AppIdentity.h"
#include "QtOptions.h"
#include "ReplayCheck.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

QCommandLineOption MuteOption() {
    return QCommandLineOption(
        QStringLiteral("mute"),
        QCoreApplication::translate("CommandLine",
                                    "Start with the sound off for this run; M turns it on again."));
}

QCommandLineOption CheckReplayOption() {
    return QCommandLineOption(
        QStringLiteral("check-replay"),
        QCoreApplication::translate("CommandLine",
                                    "Play the replay FILE through the rules without a window and "
                                    "print the bonus and seconds it reproduces."),
        QCoreApplication::translate("CommandLine", "FILE"));
}

// The game's own options, all of them: the one place to add another. Qt's
// options are set aside before the parser sees the arguments; words with one
// dash are read as long options, as Qt's are, so that an unknown -reverse is
// never taken for -r -e -v run together.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Kuvaro: a 3-D puzzle game. Move the pile so that the flying figures fill the ring\n"
        "around the marker. The best results are kept in stat.txt beside the program or,\n"
        "for an installed game, in ~/.local/share/kuvaro/."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(MuteOption());
    parser.addOption(CheckReplayOption());
}

QString ProgramName(const QStringList& arguments) {
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("kuvaro") : name;
}

CommandLineAnswer Refusal(const QStringList& arguments, const QString& reason) {
    const QString program = ProgramName(arguments);
    return {2,
            {},
            program + QStringLiteral(": ") + reason + QLatin1Char('\n') +
                QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                    .arg(program) +
                QLatin1Char('\n')};
}

QStringList ArgumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

void Print(const CommandLineAnswer& answer) {
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
}

std::optional<CommandLineAnswer> AnswerInformationRequest(const QStringList& arguments,
                                                          const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("version"))) {
        return CommandLineAnswer{0, ProgramName(arguments) + ' ' + KuvaroVersion + '\n', {}};
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt's usage line names the running application's first argument, or
        // a placeholder before there is one; it names the program here.
        QString help = parser.helpText();
        help.replace(0, help.indexOf('\n'),
                     QCoreApplication::translate("CommandLine", "Usage: %1 [options]")
                         .arg(ProgramName(arguments)));
        return CommandLineAnswer{0, help, {}};
    }
    return std::nullopt;
}

}  // namespace

CommandLineReading ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    const bool understood = parser.parse(WithoutQtOptions(arguments));
    // A request for help or the version is answered whatever else is there.
    if (auto answer = AnswerInformationRequest(arguments, parser)) return {answer, {}};
    if (!understood) return {Refusal(arguments, parser.errorText()), {}};
    const QStringList leftover = parser.positionalArguments();
    if (!leftover.isEmpty()) {
        return {Refusal(arguments,
                        QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                            .arg(leftover.first())),
                {}};
    }
    if (parser.isSet(CheckReplayOption()))
        return {CheckReplayAnswer(ProgramName(arguments), parser.value(CheckReplayOption())), {}};
    return {std::nullopt, RunOptions{.mute = parser.isSet(MuteOption())}};
}

std::optional<int> AnswerBeforeStart(int argc, char** argv, RunOptions& options) {
    const QStringList arguments = ArgumentList(argc, argv);
    CommandLineReading reading = ReadCommandLine(arguments);
    options = reading.options;
    if (!reading.answer) return std::nullopt;
    if (!QCoreApplication::instance()) {
        // The answer in the player's language: Qt's own words in it (the
        // help's headings, the parser's complaints) come only through an
        // application's translators. The window system is not needed.
        int count = 1;
        char fallback[] = "kuvaro";
        char* name[] = {argc > 0 && argv[0] ? argv[0] : fallback, nullptr};
        const QCoreApplication words(count, name);
        Translations::Install();
        reading = ReadCommandLine(arguments);
        Translations::Uninstall();
    }
    Print(*reading.answer);
    return reading.answer->exitStatus;
}

}  // namespace kuvaro
