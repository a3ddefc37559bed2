/*
 * Keeps the player's choices in a QSettings file, one key to a choice. Loading and saving each
 * open their own QSettings object, so all that lasts between calls is the flag that limits the
 * write complaint to one a run. Loading starts from default choices and replaces those it can
 * read. Both ways of saving set their values and then share one check, which flushes them and
 * tells whether the file could be written.
 */
#include "PlayerSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace kuvaro {

namespace {

const QString SoundOnKey = QStringLiteral("sound/on");
const QString VolumeKey = QStringLiteral("sound/volume");
const QString ScoreShownKey = QStringLiteral("display/score");
const QString GuideShownKey = QStringLiteral("display/guide");
const QString GamepadOnKey = QStringLiteral("input/gamepad");

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("kuvaro"), QStringLiteral("kuvaro"));
}

// Only the words the game writes count; anything else keeps the default.
bool ReadSwitch(const QSettings& settings, const QString& key, bool byDefault) {
    // A missing key gives an empty string, which matches neither word and so ends at the default.
    const QString word = settings.value(key).toString().trimmed().toLower();
    if (word == QLatin1String("true")) return true;
    if (word == QLatin1String("false")) return false;
    return byDefault;
}

// A number off the scale moves to its nearer end: "250" gives 100 and "-5" gives 0. Text that is
// no number, or a number too large for an int, gives the default volume instead.
int32_t ReadVolume(const QSettings& settings) {
    bool ok = false;
    const int volume = settings.value(VolumeKey).toString().trimmed().toInt(&ok);
    if (!ok) return PlayerChoices::DefaultVolume;
    return std::clamp(volume, 0, 100);
}

void SayOnceThatTheFileCannotBeWritten(const QString& path) {
    static bool said = false;
    if (said) return;
    said = true;
    std::fprintf(stderr, "kuvaro: cannot keep your choices in %s\n", qPrintable(path));
}

bool Written(QSettings& settings) {
    // QSettings may hold set values in memory for a while; without the sync the status could be
    // asked before the write was tried.
    settings.sync();
    // A spoilt file reads as a format error but is written over all the same.
    if (settings.status() != QSettings::AccessError) return true;
    SayOnceThatTheFileCannotBeWritten(settings.fileName());
    return false;
}

}  // namespace

PlayerChoices PlayerSettings::Load() {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    PlayerChoices choices;
    choices.SoundOn = ReadSwitch(*settings, SoundOnKey, choices.SoundOn);
    choices.Volume = ReadVolume(*settings);
    choices.ScoreShown = ReadSwitch(*settings, ScoreShownKey, choices.ScoreShown);
    choices.GuideShown = ReadSwitch(*settings, GuideShownKey, choices.GuideShown);
    choices.GamepadOn = ReadSwitch(*settings, GamepadOnKey, choices.GamepadOn);
    return choices;
}

bool PlayerSettings::Save(const PlayerChoices& choices) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(SoundOnKey, choices.SoundOn);
    settings->setValue(VolumeKey, choices.Volume);
    settings->setValue(ScoreShownKey, choices.ScoreShown);
    settings->setValue(GuideShownKey, choices.GuideShown);
    settings->setValue(GamepadOnKey, choices.GamepadOn);
    return Written(*settings);
}

// A volume changed from 50 to 70 sets that one key. With no difference nothing is set, but the
// sync and its check still run.
bool PlayerSettings::SaveChanges(const PlayerChoices& before, const PlayerChoices& after) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    if (after.SoundOn != before.SoundOn) settings->setValue(SoundOnKey, after.SoundOn);
    if (after.Volume != before.Volume) settings->setValue(VolumeKey, after.Volume);
    if (after.ScoreShown != before.ScoreShown) settings->setValue(ScoreShownKey, after.ScoreShown);
    if (after.GuideShown != before.GuideShown) settings->setValue(GuideShownKey, after.GuideShown);
    if (after.GamepadOn != before.GamepadOn) settings->setValue(GamepadOnKey, after.GamepadOn);
    return Written(*settings);
}

QString PlayerSettings::FilePath() {
    return OpenSettings()->fileName();
}

bool PlayerSettings::FileExists() {
    return QFileInfo::exists(FilePath());
}

}  // namespace kuvaro
