/*
 * Turns finished English messages of the plain C++ code into the player's language. Each known
 * source becomes an anchored regular expression, built once, whose groups take the words and
 * numbers back out of a message. InPlayersLanguage tries them in table order and hands the first
 * match to Translated, which fetches the translation and puts the captured words in. Those words
 * pass through InPlayersLanguage themselves, so an error inside a message is translated too.
 */
#include "texts/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "texts/Translations.h"

namespace kuvaro {

namespace {

// Context and source together are the key of the translation. The source must also equal the
// English message letter for letter, or its pattern no longer matches and the player sees English.
struct CoreText {
    const char* context;
    const char* source;
};

// Each text as the plain C++ code says it, with %1, %2 where it puts a
// word or a number of its own and %n where it counts.
constexpr CoreText kCoreTexts[] = {
    {"EndOfGame",
     QT_TRANSLATE_N_NOOP("EndOfGame", "Game Stopt! You recive %n bonus. Press OK for contune")},
    {"FileError", QT_TRANSLATE_NOOP("FileError", "File not found")},
    {"FileError", QT_TRANSLATE_NOOP("FileError", "File access denied")},
    {"FileError", QT_TRANSLATE_NOOP("FileError", "Disk full")},
    {"FileError", QT_TRANSLATE_NOOP("FileError", "I/O error %1")},
    {"FileError", QT_TRANSLATE_NOOP("FileError", "'%1' is not a valid integer value")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile",
                                      "kuvaro: your choices hold for this run only: there is no "
                                      "home folder to keep them in")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile",
                                      "kuvaro: your choices hold for this run "
                                      "only: another user may change %1")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile",
                                      "kuvaro: your choices hold for this run only: %1 is a link "
                                      "of another user's or to another user's file")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile",
                                      "kuvaro: your choices hold for this run only: %1 is over "
                                      "64 KiB, too large to be the game's, and is left as it is")},
    {"ChoicesFile",
     QT_TRANSLATE_NOOP("ChoicesFile",
                       "kuvaro: your choices hold for this run only: saving them would take %1 "
                       "over 64 KiB, too large to be the game's, so it is left as it is")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile",
                                      "kuvaro: another copy of the game was saving your choices "
                                      "in %1; your change is saved with the next one")},
    {"ChoicesFile", QT_TRANSLATE_NOOP("ChoicesFile", "kuvaro: cannot keep your choices in %1: %2")},
    {"History", QT_TRANSLATE_NOOP("History", "kuvaro: this game could not be kept in %1: %2")},
    {"History", QT_TRANSLATE_NOOP("History",
                                  "kuvaro: %1 is no history of this version of the game and is "
                                  "left as it is")},
    {"History", QT_TRANSLATE_NOOP("History",
                                  "kuvaro: this game's record does not play back; it is kept all "
                                  "the same")},
};

// A placeholder in a source: %n or %1 to %9.
const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(QStringLiteral("%(n|[1-9])"));
    return placeholder;
}

// The source as a pattern that matches the English text it makes, with one
// group for each placeholder, in the order they stand.
struct CorePattern {
    // Points into kCoreTexts, which lives as long as the program.
    const CoreText* text;
    QRegularExpression pattern;
    // Without the percent sign: "n", "1" or "2".
    QStringList placeholders;
};

// Escapes the plain text between the placeholders, so that a full stop or a question mark stands
// for itself, and puts a group for each placeholder: "I/O error %1" matches as ^I/O error (.+)$.
CorePattern PatternOf(const CoreText& text) {
    const QString source = QString::fromUtf8(text.source);
    CorePattern made{&text, {}, {}};
    QString pattern = QStringLiteral("^");
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : Placeholder().globalMatch(source)) {
        pattern += QRegularExpression::escape(source.mid(done, match.capturedStart() - done));
        const bool counted = match.captured(1) == QLatin1String("n");
        // A count may be negative. A word needs at least one character and takes as much as it
        // can, so in "%1: %2" the split falls at the last colon followed by a space.
        pattern += counted ? QStringLiteral("(-?[0-9]+)") : QStringLiteral("(.+)");
        made.placeholders << match.captured(1);
        done = match.capturedEnd();
    }
    // The rest after the last placeholder, or the whole source when it has none.
    pattern += QRegularExpression::escape(source.mid(done)) + QStringLiteral("$");
    // Lets a word hold a line break, as a file name may.
    made.pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
    return made;
}

const std::vector<CorePattern>& Patterns() {
    static const std::vector<CorePattern> patterns = [] {
        std::vector<CorePattern> made;
        for (const CoreText& text : kCoreTexts)
            made.push_back(PatternOf(text));
        return made;
    }();
    return patterns;
}

// For "kuvaro: cannot keep your choices in /x: Disk full" the words are "/x", which stays as it
// is, and "Disk full", which is translated by itself. The recursion ends because each source with
// a placeholder has text around it, so a captured word is shorter than its message.
QString Translated(const CorePattern& core, const QRegularExpressionMatch& match) {
    int count = -1;
    QStringList words;
    for (qsizetype i = 0; i < core.placeholders.size(); ++i) {
        // Group 0 is the whole match, so the first placeholder is group 1.
        const QString captured = match.captured(static_cast<int>(i + 1));
        if (core.placeholders[i] == QLatin1String("n"))
            count = captured.toInt();
        else
            words << InPlayersLanguage(captured.toStdString());
    }
    // Text has already replaced %n by the count, so only %1 and %2 are left to fill.
    const QString text = Translations::Text(core.text->context, core.text->source, count);
    // All words at once: a path may hold a % of its own.
    if (words.size() == 1) return text.arg(words[0]);
    // Words are kept in the order of the source, where %1 stands before %2; the translation may
    // place them the other way round. A source with a third word would need a case of its own.
    if (words.size() == 2) return text.arg(words[0], words[1]);
    return text;
}

}  // namespace

QString InPlayersLanguage(const std::string& english) {
    const QString text = QString::fromStdString(english);
    for (const CorePattern& core : Patterns()) {
        const QRegularExpressionMatch match = core.pattern.match(text);
        if (match.hasMatch()) return Translated(core, match);
    }
    // Paths and other captured words that match no source end here unchanged.
    return text;
}

}  // namespace kuvaro
