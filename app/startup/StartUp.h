#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "RuntimePaths.h"
#include "app/dialogs/About.h"
#include "app/dialogs/HowToPlay.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/gamepad/Gamepads.h"
#include "app/history/GameKeeper.h"
#include "app/window/TfrmGL.h"
#include "results/dialogs/NameDialog.h"
#include "results/dialogs/ResultsDialog.h"

namespace kuvaro {

// Everything the program creates at start-up; it lives until the program ends.
class KuvaroProgram {
public:
    // Creates the main window (its FormCreate included), then the dialogs,
    // hidden, with the pictures and the results file where paths say.
    // A failure that leaves no playable game is reported (error box and
    // stderr) and gives null.
    static std::unique_ptr<KuvaroProgram> start(const RuntimePaths& paths);
    // The same with the pictures and the results file in programDirectory.
    static std::unique_ptr<KuvaroProgram> start(const QString& programDirectory);
    ~KuvaroProgram();

    void show() { frmGL_->show(); }
    // The sound off for this run (--mute), the player's configuration as it is.
    void muteForThisRun();
    TfrmGL& frmGL() { return *frmGL_; }
    TFormA& FormA() { return *FormA_; }
    TFormInputName& FormInputName() { return *FormInputName_; }
    TFormR& FormR() { return *FormR_; }
    HowToPlayDialog& HowToPlay() { return *HowToPlay_; }
    PreferencesDialog& Preferences() { return *Preferences_; }
    Gamepads& gamepads() { return *Gamepads_; }
    // The program ends: the game under way is kept, unfinished, and every
    // game is waited for, for at most within.
    void keepGamesAtTheEnd(std::chrono::milliseconds within);

private:
    KuvaroProgram() = default;
    bool createMainWindow(const std::string& pictureDir);
    // The very first start: the choices file is laid down and the hint shown.
    void welcomeNewPlayer(const PlayerChoices& choices);
    void createDialogs(const RuntimePaths& paths);
    void connectDialogs();
    void startSoundAfterFirstFrame(const std::string& programDir);
    void startGamepadsAfterFirstFrame();
    void showResultsModally();
    // Every game played from now on is recorded and kept beside the results.
    void startKeepingGames(const std::string& resultsDir);

    // Before the window: it is still there while the window's game goes.
    std::unique_ptr<GameKeeper> keeper_;
    std::unique_ptr<TfrmGL> frmGL_;
    std::unique_ptr<TFormA> FormA_;
    std::unique_ptr<TFormInputName> FormInputName_;
    std::unique_ptr<TFormR> FormR_;
    std::unique_ptr<HowToPlayDialog> HowToPlay_;
    std::unique_ptr<PreferencesDialog> Preferences_;
    // Last: it goes first, while the window whose game it plays is there.
    std::unique_ptr<Gamepads> Gamepads_;
};

// The whole program: masks floating-point traps, starts the application and
// runs it until the main window closes. Returns the exit status.
int runKuvaro(int argc, char** argv);

}  // namespace kuvaro
