// Starts the game as its main does, on the pictures and results file of the
// directory given, and ends at the first frame it shows. The start-up cost
// test runs it in fresh processes to time them and take their peak memory.
//   startup_cost_child <runtime dir>
#include <fenv.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/startup/StartUp.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RUNTIME_DIR\n", argv[0]);
        return 2;
    }
    fedisableexcept(FE_ALL_EXCEPT);
    QApplication application(argc, argv);
    const std::unique_ptr<kuvaro::KuvaroProgram> program =
        kuvaro::KuvaroProgram::start(QString::fromLocal8Bit(argv[1]));
    if (!program) return 1;
    QObject::connect(&program->frmGL(), &kuvaro::TfrmGL::frameSwapped, &application,
                     [] { QCoreApplication::exit(0); });
    // A start that never shows a frame must not hang the test.
    QTimer::singleShot(60000, &application, [] { QCoreApplication::exit(3); });
    program->show();
    return QApplication::exec();
}
