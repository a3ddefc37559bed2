#include "StartUp.h"

#include <fenv.h>

#include <QApplication>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "AppIdentity.h"
#include "CommandLine.h"
#include "ExitDeadline.h"
#include "ModalBoxes.h"
#include "WindowSystem.h"
#include "app/choices/UserFolders.h"
#include "app/dialogs/GamePreferences.h"
#include "app/dialogs/LessonPictures.h"
#include "app/language/LanguageChoice.h"
#include "app/sound/AudioLibraryLog.h"
#include "app/sound/MixingCuePlayer.h"
#include "app/sound/SoundModule.h"
#include "app/window/PlayerSettings.h"
#include "results/BestBonus.h"
#include "texts/CoreTexts.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

constexpr std::chrono::milliseconds kLastSaveWait{500};
// With the choices' wait, within the exit deadline (ExitDeadline.h).
constexpr std::chrono::milliseconds kLastKeepWait{400};

// Before anything is said: the command line's answers and the one-line
// failures are in the player's language too.
void LoadPlayersLanguage() {
    Translations::Load(ChosenLanguage(PlayerSettings::LanguageChoice(), SystemEnvironment,
                                      Translations::Available()));
}

// Each kind of trouble is told once in a run, on the keeping thread.
void SayKeepingTroubleOnce(const KeptGame& kept, bool playsBack) {
    const std::string line = KeepingTroubleLine(kept, playsBack);
    if (line.empty()) return;
    // Never destroyed, as the keeping thread may still tell of a game at the end.
    static std::mutex* const mutex = new std::mutex;
    static std::set<std::string>* const said = new std::set<std::string>;
    const std::lock_guard lock(*mutex);
    const std::string kind = !playsBack && kept.fine() ? "record" : std::to_string(kept.error);
    if (!said->insert(kind + static_cast<char>('0' + static_cast<int>(kept.trouble))).second)
        return;
    const std::string told =
        Translations::Loaded().empty() ? line : InPlayersLanguage(line).toLocal8Bit().toStdString();
    std::fprintf(stderr, "%s\n", told.c_str());
}

}  // namespace

std::unique_ptr<KuvaroProgram> KuvaroProgram::start(const RuntimePaths& paths) {
    std::unique_ptr<KuvaroProgram> program(new KuvaroProgram);
    if (!program->createMainWindow(paths.pictureDir)) return nullptr;
    program->startKeepingGames(paths.resultsDir);
    program->createDialogs(paths);
    program->connectDialogs();
    program->startSoundAfterFirstFrame(paths.programDir);
    program->startGamepadsAfterFirstFrame();
    return program;
}

std::unique_ptr<KuvaroProgram> KuvaroProgram::start(const QString& programDirectory) {
    return start(RuntimePaths::Beside(QFile::encodeName(programDirectory).toStdString()));
}

KuvaroProgram::~KuvaroProgram() {
    if (frmGL_) frmGL_->game().setRecorder(nullptr);
    // The main window's timers may not reach the dialogs once they are gone.
    if (frmGL_) frmGL_->platform().setDialogs({});
    if (frmGL_) frmGL_->platform().allowGamepads({});
}

bool KuvaroProgram::createMainWindow(const std::string& pictureDir) {
    frmGL_ = std::make_unique<TfrmGL>();
    try {
        frmGL_->FormCreate(pictureDir);
        const bool firstStart = !PlayerSettings::FileExists();
        const PlayerChoices choices = PlayerSettings::Load();
        frmGL_->game().SetChoices(choices);
        frmGL_->platform().applyChoices(choices);
        if (firstStart) welcomeNewPlayer(choices);
    } catch (const std::exception& error) {
        // Without its pictures or its context the window could show nothing
        // of the game, so the program stops here instead of running blind.
        frmGL_.reset();
        reportFatalError(error.what());
        return false;
    }
    return true;
}

void KuvaroProgram::welcomeNewPlayer(const PlayerChoices& choices) {
    // Written now, so that the hint is for the very first start only.
    PlayerSettings::Save(choices);
    frmGL_->game().ShowFirstHint();
}

void KuvaroProgram::createDialogs(const RuntimePaths& paths) {
    GameState& state = frmGL_->game().state();
    FormA_ = std::make_unique<TFormA>(nullptr, frmGL_.get(), paths.pictureDir);
    FormInputName_ = std::make_unique<TFormInputName>(state, frmGL_.get());
    FormInputName_->offerNameAfterPadPlay(frmGL_->dialogKeyGuard().guard());
    // Made last: its first load may report an error, before the main window shows.
    FormR_ = std::make_unique<TFormR>(state, paths.resultsDir, frmGL_.get());
    FormA_->SetResultsForm(FormR_.get());
    TfrmGL* window = frmGL_.get();
    HowToPlay_ = std::make_unique<HowToPlayDialog>(
        window,
        [window](const FramePicture& picture, bool withGuide, const CellArea& area, int side) {
            return DrawLessonPicture(*window, picture, withGuide, area, side);
        });
    Preferences_ = MakePreferencesDialog(*window);
    frmGL_->setBestBonusSource([this] { return BestBonus(FormR_->table()); });
}

void KuvaroProgram::connectDialogs() {
    QtPlatform::Dialogs dialogs;
    dialogs.name = [this] { FormInputName_->exec(); };
    dialogs.results = [this] { showResultsModally(); };
    dialogs.about = [this] { FormA_->exec(); };
    dialogs.howToPlay = [this] { HowToPlay_->exec(); };
    dialogs.preferences = [this] { Preferences_->exec(); };
    frmGL_->platform().setDialogs(std::move(dialogs));
}

void KuvaroProgram::startSoundAfterFirstFrame(const std::string& programDir) {
    // The sound's thread loads the sound module, with the audio server's
    // library, and reaches for the server; after the first frame it costs
    // the start-up nothing.
    TfrmGL* window = frmGL_.get();
    QObject::connect(
        window, &TfrmGL::frameSwapped, window,
        [window, modules = SoundModuleCandidates(programDir)] {
            window->platform().allowCuePlayer(
                [modules] { return std::make_unique<MixingCuePlayer>(modules); });
        },
        Qt::SingleShotConnection);
}

void KuvaroProgram::startGamepadsAfterFirstFrame() {
    // SDL starts on a thread of its own, and only once the game is on
    // screen: neither its start nor a pad that takes its time to answer
    // holds up the start-up.
    Gamepads_ = std::make_unique<Gamepads>(*frmGL_);
    Gamepads* gamepads = Gamepads_.get();
    TfrmGL* window = frmGL_.get();
    QObject::connect(
        window, &TfrmGL::frameSwapped, gamepads,
        [window, gamepads] {
            window->platform().allowGamepads([gamepads](bool on) { gamepads->setEnabled(on); });
        },
        Qt::SingleShotConnection);
}

void KuvaroProgram::muteForThisRun() {
    PlayerChoices choices = frmGL_->game().choices();
    choices.SoundOn = false;
    frmGL_->game().SetChoices(choices);
    frmGL_->platform().applyChoices(choices);
}

void KuvaroProgram::startKeepingGames(const std::string& resultsDir) {
    keeper_ = std::make_unique<GameKeeper>(resultsDir, SayKeepingTroubleOnce);
    frmGL_->game().setRecorder(&keeper_->recorder());
}

void KuvaroProgram::keepGamesAtTheEnd(std::chrono::milliseconds within) {
    if (!keeper_) return;
    keeper_->recorder().closeUnfinished(frmGL_->game());
    keeper_->Finish(within);
}

void KuvaroProgram::showResultsModally() {
    // Opened from the About dialog, the results may still be on screen as a
    // game ends. A visible window cannot become modal, and the end of the
    // game must go on: it is closed and shown again, modally.
    if (FormR_->isVisible()) FormR_->close();
    FormR_->exec();
}

int runKuvaro(int argc, char** argv) {
    // Before any library runs: one may make a missing home, which is no
    // home of the player's to keep files in.
    DecideOnTheHomeFolder();
    // No floating-point operation may trap: a division by zero gives an
    // infinity, an invalid operation a NaN.
    fedisableexcept(FE_ALL_EXCEPT);
    SendAudioLibraryLogToTheSystemLog();
    LoadPlayersLanguage();
    RunOptions options;
    if (const std::optional<int> status = AnswerBeforeStart(argc, argv, options)) return *status;
    const std::unique_ptr<QApplication> application = StartOnWindowSystem(argc, argv);
    if (!application) return 1;
    IntroduceToTheDesktop();
    std::unique_ptr<KuvaroProgram> program = KuvaroProgram::start(FindRuntimePaths());
    if (!program) return 1;
    if (options.mute) program->muteForThisRun();
    program->show();
    const int status = QApplication::exec();
    ArmExitDeadline(status);
    // The game under way and a choice made just before the end reach their
    // files; a disk that hangs does not hold the end of the program past its
    // deadline.
    program->keepGamesAtTheEnd(kLastKeepWait);
    PlayerSettings::FinishSaving(kLastSaveWait);
    program.reset();
    EndAtOnceIfTheSoundIsStuck(status);
    return status;
}

}  // namespace kuvaro
