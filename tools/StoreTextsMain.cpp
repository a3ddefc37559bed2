// The desktop's texts of the game between gettext and Qt Linguist, at build
// time:
//   kuvaro_store_texts noop <out.cpp> <context>=<template.pot>...
//     marks the texts xgettext found for lupdate;
//   kuvaro_store_texts po <out folder> <contexts, comma-separated> <file.ts>...
//     writes <language>.po for each translation and the LINGUAS list, for
//     msgfmt --desktop and --xml.
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "StoreTexts.h"

namespace {

// Leaves text untouched when the file cannot be opened.
bool ReadText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Replaces any existing file. Without the Text flag, line ends are written as plain newlines on
// every platform.
bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text.toUtf8()) >= 0;
}

// Returns the exit status, so a caller can report and leave in one statement.
int Fail(const QString& what) {
    std::fprintf(stderr, "kuvaro_store_texts: %s\n", qPrintable(what));
    return 1;
}

int MakeNoopSource(const QStringList& arguments) {
    QList<kuvaro::StoreText> texts;
    // Every template is read before the output is opened, so an unreadable one leaves the old
    // output as it was.
    for (const QString& pair : arguments.mid(1)) {
        const QString context = pair.section(QLatin1Char('='), 0, 0);
        // Takes everything after the first equals sign, so store=a=b.pot names the file a=b.pot.
        // Without any equals sign the path is empty and reading fails.
        const QString path = pair.section(QLatin1Char('='), 1);
        QString pot;
        if (!ReadText(path, pot)) return Fail(QStringLiteral("cannot read ") + path);
        texts += kuvaro::ReadTemplate(pot, context);
    }
    if (!WriteText(arguments[0], kuvaro::NoopSource(texts)))
        return Fail(QStringLiteral("cannot write ") + arguments[0]);
    return 0;
}

// "translations/kuvaro_pt_BR.ts" is the translation into pt_BR.
QString LanguageOf(const QString& tsPath) {
    // Keeps everything after the first underscore, so the region stays with the language. A name
    // with no underscore gives an empty language.
    return QFileInfo(tsPath).completeBaseName().section(QLatin1Char('_'), 1);
}

int MakeCatalogues(const QStringList& arguments) {
    const QString folder = arguments[0];
    // Must match the context names in the .ts files exactly, since spaces around a comma are not
    // trimmed.
    const QStringList contexts = arguments[1].split(QLatin1Char(','));
    QStringList languages;
    for (const QString& tsPath : arguments.mid(2)) {
        QString ts;
        if (!ReadText(tsPath, ts)) return Fail(QStringLiteral("cannot read ") + tsPath);
        const QString language = LanguageOf(tsPath);
        const QString po = kuvaro::PoCatalogue(kuvaro::ReadTranslations(ts, contexts), language);
        if (!WriteText(folder + QLatin1Char('/') + language + QStringLiteral(".po"), po))
            return Fail(QStringLiteral("cannot write into ") + folder);
        languages << language;
    }
    // Written last, so it lists only languages whose catalogue was written; a failure above leaves
    // the earlier .po files without a new list.
    if (!WriteText(folder + QStringLiteral("/LINGUAS"), languages.join(QLatin1Char('\n')) + '\n'))
        return Fail(QStringLiteral("cannot write into ") + folder);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    // The counts include the mode word, which mid(1) then removes, so the output path becomes
    // arguments[0]. With no templates named, the output still gets its heading.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("noop"))
        return MakeNoopSource(arguments.mid(1));
    if (arguments.size() >= 3 && arguments[0] == QLatin1String("po"))
        return MakeCatalogues(arguments.mid(1));
    std::fprintf(stderr,
                 "usage: kuvaro_store_texts noop <out.cpp> <context>=<template.pot>...\n"
                 "       kuvaro_store_texts po <folder> <contexts> <file.ts>...\n");
    // Tells wrong usage (2) from a failed read or write (1).
    return 2;
}
