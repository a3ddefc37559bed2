#include "app/window/PlayerSettings.h"

#include <QFile>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>

#include "app/choices/ChoiceKeys.h"
#include "app/choices/ChoicesFile.h"
#include "app/choices/ChoicesSaver.h"
#include "app/choices/UserFolders.h"
#include "app/window/KeyNames.h"
#include "texts/CoreTexts.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

// Each kind of trouble is told once in a run: a player who changes a
// choice a hundred times in a folder the game may not write hears it once.
void SayOnce(const ChoicesOutcome& outcome) {
    if (outcome.fine()) return;
    // Never destroyed, as the saving thread may still tell of a save at the end.
    static std::mutex* const mutex = new std::mutex;
    static std::set<ChoicesTrouble>* const said = new std::set<ChoicesTrouble>;
    const std::lock_guard lock(*mutex);
    if (!said->insert(outcome.trouble).second) return;
    const std::string line = TroubleLine(outcome);
    // A path keeps its bytes where the line stays English.
    const std::string told =
        Translations::Loaded().empty() ? line : InPlayersLanguage(line).toLocal8Bit().toStdString();
    std::fprintf(stderr, "%s\n", told.c_str());
}

ChoicesOutcome WriteToTheFile(const std::string& path, const IniValues& values) {
    // Folders are made only in the home that stood at the start.
    const std::optional<PlayerFolder> place = ChoicesFilePlace();
    return WriteChoiceValues(path, values, place ? place->madeBelow : std::string());
}

ChoicesSaver& Saver() {
    // Never destroyed: a save may still be under way on its thread when the
    // program ends, and the end does not wait for it (see FinishSaving).
    static ChoicesSaver* const saver = new ChoicesSaver(WriteToTheFile, SayOnce);
    return *saver;
}

bool Keep(const IniValues& values) {
    const std::optional<std::string> path = ChoicesFilePath();
    if (!path) {
        SayOnce({ChoicesTrouble::NoHome, {}, 0});
        return false;
    }
    if (!values.empty()) Saver().Change(*path, values);
    return true;
}

}  // namespace

PlayerChoices PlayerSettings::Load() {
    const std::optional<std::string> path = ChoicesFilePath();
    if (!path) {
        SayOnce({ChoicesTrouble::NoHome, {}, 0});
        return {};
    }
    const ChoicesText file = ReadChoicesFile(*path);
    // A file that cannot be read gives the defaults in silence; the player
    // hears of it only where the choices will not be kept.
    if (KeepsChoicesInThisRunOnly(file.outcome.trouble)) SayOnce(file.outcome);
    IniValues values = ReadIniValues(file.text);
    for (auto& [name, value] : Saver().Pending(*path))
        values[name] = std::move(value);
    PlayerChoices choices = ChoicesFrom(values);
    // A key the game cannot read or use is passed over, as any word that
    // means nothing.
    choices.Keys = UsableAddedKeys(choices.Keys);
    return choices;
}

std::string PlayerSettings::LanguageChoice() {
    const std::optional<std::string> path = ChoicesFilePath();
    if (!path) return {};
    return ChoicesFrom(ReadIniValues(ReadChoicesFile(*path).text)).Language;
}

bool PlayerSettings::Save(const PlayerChoices& choices) {
    return Keep(ValuesOf(choices));
}

bool PlayerSettings::SaveChanges(const PlayerChoices& before, const PlayerChoices& after) {
    return Keep(ChangedValues(before, after));
}

QString PlayerSettings::FilePath() {
    return QFile::decodeName(QByteArray::fromStdString(ChoicesFilePath().value_or("")));
}

bool PlayerSettings::FileExists() {
    const std::optional<std::string> path = ChoicesFilePath();
    struct stat status {};
    return path && ::lstat(path->c_str(), &status) == 0;
}

bool PlayerSettings::FinishSaving(std::chrono::milliseconds within) {
    return Saver().Finish(within);
}

}  // namespace kuvaro
