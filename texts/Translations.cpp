#include "texts/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace kuvaro {

namespace {

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kFilePrefix = QStringLiteral("kuvaro_");

struct LoadedTranslations {
    std::string language;
    // The game's own first: it is asked before Qt's.
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool installed = false;
};

LoadedTranslations& Current() {
    // Never destroyed: the application may still ask for a text as it ends.
    static LoadedTranslations* const loaded = new LoadedTranslations;
    return *loaded;
}

std::unique_ptr<QTranslator> GameTranslation(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(kFilePrefix + QString::fromStdString(language), kResourceFolder))
        return nullptr;
    return translator;
}

// Qt's translations come with the system (qt6-translations-l10n), or not.
std::unique_ptr<QTranslator> QtTranslation(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language), folder))
        return nullptr;
    return translator;
}

}  // namespace

std::vector<std::string> Translations::Available() {
    std::vector<std::string> languages;
    const QStringList files =
        QDir(kResourceFolder)
            .entryList({kFilePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        languages.push_back(file.mid(kFilePrefix.size()).chopped(3).toStdString());
    return languages;
}

bool Translations::Load(const std::string& language) {
    Unload();
    if (language.empty()) return true;
    LoadedTranslations& loaded = Current();
    std::unique_ptr<QTranslator> game = GameTranslation(language);
    if (!game) return false;
    loaded.language = language;
    loaded.translators.push_back(std::move(game));
    if (std::unique_ptr<QTranslator> qt = QtTranslation(language))
        loaded.translators.push_back(std::move(qt));
    return true;
}

std::string Translations::Loaded() {
    return Current().language;
}

void Translations::Install() {
    LoadedTranslations& loaded = Current();
    if (loaded.installed || !QCoreApplication::instance()) return;
    // The last installed is asked first: Qt's go in before the game's.
    for (auto translator = loaded.translators.rbegin(); translator != loaded.translators.rend();
         ++translator)
        QCoreApplication::installTranslator(translator->get());
    loaded.installed = true;
}

void Translations::Uninstall() {
    LoadedTranslations& loaded = Current();
    if (loaded.installed && QCoreApplication::instance()) {
        for (const auto& translator : loaded.translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    loaded.installed = false;
}

void Translations::Unload() {
    Uninstall();
    LoadedTranslations& loaded = Current();
    loaded.translators.clear();
    loaded.language.clear();
}

QString Translations::Text(const char* context, const char* source, int n) {
    // The translators asked straight, installed or not, so that a negative
    // count (a bonus below zero) is counted by its size and shown with its
    // sign, which QCoreApplication::translate does not do.
    const bool counted =
        std::strstr(source, "%n") != nullptr || std::strstr(source, "%Ln") != nullptr;
    const int size =
        n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(n);
    QString text;
    for (const auto& translator : Current().translators) {
        text = translator->translate(context, source, nullptr, counted ? size : -1);
        if (!text.isEmpty()) break;
    }
    if (text.isEmpty()) text = QString::fromUtf8(source);
    if (counted) {
        text.replace(QLatin1String("%Ln"), QLocale().toString(n));
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text;
}

QString LanguageNativeName(const std::string& language) {
    const QLocale locale(QString::fromStdString(language));
    // Capitalised as the first word of a line in a list of languages.
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    if (language.find('_') != std::string::npos)
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
    return name;
}

}  // namespace kuvaro
