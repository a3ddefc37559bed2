#include "StartUp.h"

#include <fenv.h>

#include <QApplication>
#include <exception>

#include "ModalBoxes.h"
#include "WindowSystem.h"

namespace kuvaro {

std::unique_ptr<KuvaroProgram> KuvaroProgram::start(const QString& programDirectory) {
    std::unique_ptr<KuvaroProgram> program(new KuvaroProgram);
    if (!program->createMainWindow(programDirectory)) return nullptr;
    program->createDialogs(programDirectory);
    program->connectDialogs();
    return program;
}

KuvaroProgram::~KuvaroProgram() {
    // The main window's timers may not reach the dialogs once they are gone.
    if (frmGL_) frmGL_->platform().setDialogs({});
}

bool KuvaroProgram::createMainWindow(const QString& programDirectory) {
    frmGL_ = std::make_unique<TfrmGL>();
    try {
        frmGL_->FormCreate(programDirectory.toStdString() + "/");
    } catch (const std::exception& error) {
        // Without its pictures or its context the window could show nothing
        // of the game, so the program stops here instead of running blind.
        frmGL_.reset();
        reportFatalError(error.what());
        return false;
    }
    return true;
}

void KuvaroProgram::createDialogs(const QString& programDirectory) {
    GameState& state = frmGL_->game().state();
    FormA_ = std::make_unique<TFormA>(nullptr, frmGL_.get(), programDirectory);
    FormInputName_ = std::make_unique<TFormInputName>(state, frmGL_.get());
    // Made last: its first load may report an error, before the main window shows.
    FormR_ = std::make_unique<TFormR>(state, programDirectory.toStdString() + "/", frmGL_.get());
    FormA_->SetResultsForm(FormR_.get());
}

void KuvaroProgram::connectDialogs() {
    QtPlatform::Dialogs dialogs;
    dialogs.name = [this] { FormInputName_->exec(); };
    dialogs.results = [this] { showResultsModally(); };
    dialogs.about = [this] { FormA_->exec(); };
    frmGL_->platform().setDialogs(std::move(dialogs));
}

void KuvaroProgram::showResultsModally() {
    // Opened from the About dialog, the results may still be on screen as a
    // game ends. A visible window cannot become modal, and the end of the
    // game must go on: it is closed and shown again, modally.
    if (FormR_->isVisible()) FormR_->close();
    FormR_->exec();
}

int runKuvaro(int argc, char** argv) {
    // No floating-point operation may trap: a division by zero gives an
    // infinity, an invalid operation a NaN.
    fedisableexcept(FE_ALL_EXCEPT);
    const std::unique_ptr<QApplication> application = StartOnWindowSystem(argc, argv);
    if (!application) return 1;
    std::unique_ptr<KuvaroProgram> program =
        KuvaroProgram::start(QCoreApplication::applicationDirPath());
    if (!program) return 1;
    program->show();
    return QApplication::exec();
}

}  // namespace kuvaro
