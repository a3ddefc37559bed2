/*
 * Carries texts between gettext files and Qt Linguist files, in two directions. On the way out,
 * ReadTemplate collects the msgids of a template and NoopSource prints them as C++ macros; on the
 * way back, ReadTranslations picks the finished messages of a .ts file and PoCatalogue prints them
 * as a .po file. StoreText is the record passed between reader and writer, its translation empty
 * on the way out. Unescaped and Escaped handle the backslash forms for both.
 */
#include "StoreTexts.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace kuvaro {

namespace {

QString Unescaped(QStringView quoted) {
    QString text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        // A lone backslash at the very end has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == quoted.size()) {
            text += c;
            continue;
        }
        // Takes the escaped character along with its backslash, so the second of two backslashes
        // never starts an escape of its own. Characters other than n and t stand for themselves,
        // which covers quotes and backslashes.
        const QChar next = quoted[++i];
        if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else
            text += next;
    }
    return text;
}

// Adds the surrounding quotes too, so the result goes straight into C++ or .po text.
QString Escaped(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            escaped += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else
            escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The text between the quotes of a line such as: msgid "Puzzle Game"
QString QuotedPart(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    const qsizetype close = line.lastIndexOf(QLatin1Char('"'));
    // Two distinct quotes are needed. Searching from both ends keeps escaped quotes inside the
    // text.
    if (open < 0 || close <= open) return {};
    return Unescaped(QStringView(line).mid(open + 1, close - open - 1));
}

}  // namespace

// A msgid may run over several lines: msgid "" followed by "Puzzle " and "Game" gives "Puzzle
// Game". growing points at msgid while such lines may follow, and any other line, such as msgstr,
// ends it.
QList<StoreText> ReadTemplate(const QString& potText, const QString& context) {
    QList<StoreText> texts;
    QString* growing = nullptr;
    QString msgid;
    const auto finish = [&] {
        // Drops the template's header entry, whose msgid is empty, and does nothing on the first
        // call.
        if (!msgid.isEmpty()) texts.append({context, msgid, {}});
        msgid.clear();
    };
    for (const QString& line : potText.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("msgid "))) {
            finish();
            msgid = QuotedPart(line);
            growing = &msgid;
        } else if (line.startsWith(QLatin1Char('"')) && growing) {
            *growing += QuotedPart(line);
        } else {
            growing = nullptr;
        }
    }
    // No further msgid line follows the last entry to close it.
    finish();
    return texts;
}

QString NoopSource(const QList<StoreText>& texts) {
    QString source = QStringLiteral(
        "// Made at build time from the desktop entry and the AppStream metadata.\n"
        "#include <QtGlobal>\n\n");
    for (const StoreText& text : texts) {
        // The desktop entry's search words are one text, a list.
        if (text.source.endsWith(QLatin1Char(';'))) {
            source += QStringLiteral("QT_TRANSLATE_NOOP3(%1, %2, %3)\n")
                          .arg(Escaped(text.context), Escaped(text.source),
                               Escaped(QStringLiteral(
                                   "Search words, each followed by a semicolon; the English "
                                   "ones may stay beside yours")));
            continue;
        }
        // Passing the values to a single arg call fills the places in one pass, so a %1 inside a
        // text is left alone.
        source += QStringLiteral("QT_TRANSLATE_NOOP(%1, %2)\n")
                      .arg(Escaped(text.context), Escaped(text.source));
    }
    return source;
}

QList<StoreText> ReadTranslations(const QString& tsText, const QStringList& contexts) {
    QList<StoreText> texts;
    QXmlStreamReader xml(tsText);
    QString context;
    StoreText message;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next context's name.
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            message = {context, xml.readElementText(), {}};
        } else if (name == QLatin1String("translation")) {
            // A finished translation has no type attribute; values such as unfinished or obsolete
            // mark the ones to leave out.
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            if (finished && contexts.contains(context) && !message.translation.isEmpty())
                texts.append(message);
        }
    }
    return texts;
}

QString PoCatalogue(const QList<StoreText>& texts, const QString& language) {
    QString po = QStringLiteral(
                     "msgid \"\"\nmsgstr \"\"\n"
                     "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                     "\"Language: %1\\n\"\n")
                     .arg(language);
    QSet<QString> given;
    for (const StoreText& text : texts) {
        // Entries are written without a msgctxt, so gettext tells them apart by msgid alone and a
        // repeat would be a duplicate definition.
        if (given.contains(text.source)) continue;
        given.insert(text.source);
        po += QStringLiteral("\nmsgid %1\nmsgstr %2\n")
                  .arg(Escaped(text.source), Escaped(text.translation));
    }
    return po;
}

}  // namespace kuvaro
