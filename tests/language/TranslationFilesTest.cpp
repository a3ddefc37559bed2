// The translation files as translators leave them: complete, up to date with
// the sources, and keeping every placeholder, accelerator and markup of the
// English.
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace kuvaro {
namespace {

// Tests each kuvaro_*.ts file in the source tree's translations folder. ReadTs flattens a file
// into a list of messages; the parameterized tests compare these with their own English texts and
// with a fresh lupdate run, and the plain tests count plural forms and look for the expected
// languages. The language comes from the file name everywhere, and one test holds it against the
// one written inside the file.
struct Message {
    QString context;
    QString source;
    QString type;              // "" when finished
    QStringList translations;  // one, or one for each plural form
    bool numerus = false;
};

struct TsFile {
    QString language;
    std::vector<Message> messages;
};

// Reads the XML in one pass with two pieces of carried state: the last context name seen, which
// applies to the messages after it, and the message being filled. The message is stored at its end
// tag, once its source and translations have been read.
TsFile ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TsFile ts;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            ts.messages.push_back(message);
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Assigning the whole struct clears the previous message, so one without a translation
            // element cannot inherit older texts.
            message = {context,
                       {},
                       {},
                       {},
                       xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            // A counted message holds numerusform children here, and readElementText reports an
            // error on child elements by default. Those forms are gathered one by one in the
            // branch below.
            if (!message.numerus) message.translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    // A parse error ends the loop just as the end of the file does, so without this check a broken
    // file would pass for a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

QStringList TsFiles() {
    const QDir folder(QStringLiteral(KUVARO_SOURCE_DIR "/translations"));
    QStringList paths;
    for (const QString& name : folder.entryList({QStringLiteral("kuvaro_*.ts")}, QDir::Files))
        paths << folder.filePath(name);
    return paths;
}

QString LanguageOf(const QString& path) {
    // Takes everything after the first underscore, so kuvaro_pt_BR.ts gives "pt_BR" and not just
    // "pt".
    return QFileInfo(path).completeBaseName().section('_', 1);
}

// Everything of a text that must come through its translation unchanged.
QStringList Matches(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(0);
    // Sorted because a translation may change the word order: "%1 of %2" and "%2: %1" both give
    // %1, %2. Repeats are kept, so a placeholder used twice must come back twice.
    found.sort();
    return found;
}

QStringList Placeholders(const QString& text) {
    // Matches %1 to %99 and %n, each also with the L that asks for the locale's number format.
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9][0-9]?|n)"));
    return Matches(text, placeholder);
}

// An accelerator is an & before a letter; && is a plain ampersand.
int Accelerators(QString text) {
    // Must come first: in "A&&B" the pattern would otherwise find "&B" and count an accelerator.
    text.remove(QStringLiteral("&&"));
    // Without Unicode properties \w covers ASCII only, and "&Файл" would count 0 against 1 for
    // "&File".
    static const QRegularExpression accelerator(QStringLiteral("&\\w"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    return static_cast<int>(Matches(text, accelerator).size());
}

QStringList Markup(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("</?[a-z]+[^>]*>"));
    return Matches(text, tag);
}

class TranslationFileTest : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFileTest, IsCompleteAndKeepsWhatTheEnglishNeeds) {
    const TsFile ts = ReadTs(GetParam());
    EXPECT_EQ(ts.language, LanguageOf(GetParam()));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ts.messages.empty());
    for (const Message& message : ts.messages) {
        const std::string where = (message.context + " / " + message.source).toStdString();
        // A missing type attribute reads as empty and passes; lupdate's "unfinished", "vanished"
        // or "obsolete" fails.
        EXPECT_EQ(message.type, QString()) << where;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
            // Each plural form is held to the source on its own, so a singular that spells out
            // "one" and drops %n fails.
            EXPECT_EQ(Placeholders(translation), Placeholders(message.source)) << where;
            EXPECT_EQ(Accelerators(translation), Accelerators(message.source)) << where;
            EXPECT_EQ(Markup(translation), Markup(message.source)) << where;
            // The desktop entry's search words: a list, each word ended.
            if (message.context == QLatin1String("DesktopEntry") && message.source.endsWith(';')) {
                EXPECT_TRUE(translation.endsWith(';')) << where;
                EXPECT_FALSE(translation.contains(QLatin1String(";;"))) << where;
            }
        }
    }
}

// lupdate run again over the sources finds nothing new to translate and
// nothing gone: the file holds exactly the texts the program shows.
TEST_P(TranslationFileTest, HoldsEveryTextOfTheSourcesAndNoOther) {
    const QTemporaryDir folder;
    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays
    // untouched.
    const QString copy = folder.filePath(QFileInfo(GetParam()).fileName());
    ASSERT_TRUE(QFile::copy(GetParam(), copy));
    // The copy takes over the original's permissions; from a read-only checkout lupdate could not
    // write it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(KUVARO_SOURCE_DIR));
    // With -no-obsolete, texts gone from the sources are dropped from the copy, while new ones
    // arrive marked unfinished. The relative folders depend on the working directory set above.
    lupdate.start(
        QStringLiteral(KUVARO_LUPDATE),
        {"-locations", "none", "-no-obsolete", "-silent", "-I", ".", "app", "view",
         "results/dialogs", "texts", QStringLiteral(KUVARO_STORE_TEXTS_SOURCE), "-ts", copy});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    // Keyed by context and source, as the same English may stand in two contexts. Each text still
    // in the refreshed copy is struck off, so what remains at the end has left the sources.
    std::set<std::pair<QString, QString>> kept;
    for (const Message& message : ReadTs(GetParam()).messages)
        kept.insert({message.context, message.source});
    for (const Message& message : ReadTs(copy).messages) {
        EXPECT_EQ(message.type, QString())
            << "new or changed: " << (message.context + " / " + message.source).toStdString();
        kept.erase({message.context, message.source});
    }
    for (const auto& [context, source] : kept)
        ADD_FAILURE() << "gone from the sources: " << (context + " / " + source).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFileTest, ::testing::ValuesIn(TsFiles()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return LanguageOf(info.param).toStdString();
                         });

// Each language's numbers are counted in its own plural forms.
TEST(TranslationFilesTest, CountedTextsHaveEveryPluralFormOfTheLanguage) {
    const std::map<QString, int> forms = {{"cs", 3},    {"de", 2}, {"es", 2}, {"fi", 2},
                                          {"fr", 2},    {"it", 2}, {"nl", 2}, {"pl", 3},
                                          {"pt_BR", 2}, {"ru", 3}, {"sv", 2}, {"uk", 3}};
    for (const QString& path : TsFiles()) {
        const QString language = LanguageOf(path);
        // A language without an entry in the table is passed over, so a new one needs its count
        // added to be checked here.
        if (!forms.contains(language)) continue;
        for (const Message& message : ReadTs(path).messages) {
            if (!message.numerus) continue;
            EXPECT_EQ(message.translations.size(), forms.at(language))
                << language.toStdString() << ": " << message.source.toStdString();
        }
    }
}

// The languages the game is released in, each in a file of its own.
TEST(TranslationFilesTest, TheGameCarriesItsLanguages) {
    QStringList languages;
    for (const QString& path : TsFiles())
        languages << LanguageOf(path);
    // Only absence fails: a further language passes.
    for (const char* language :
         {"cs", "de", "es", "fi", "fr", "it", "nl", "pl", "pt_BR", "ru", "sv", "uk"})
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << language;
}

}  // namespace
}  // namespace kuvaro
