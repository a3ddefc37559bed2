#include "FrameBench.h"

#include <GL/gl.h>

#include <stdexcept>
#include <vector>

#include "BareListFrame.h"
#include "BenchClock.h"
#include "FullBoard.h"
#include "GameWindow.h"
#include "app/TfrmGL.h"

namespace kuvaro {

namespace {

constexpr int Rounds = 15;
constexpr int FramesPerRound = 20;

double timeGameFrames(TfrmGL& window) {
    const BenchClock::time_point start = BenchClock::now();
    for (int frame = 0; frame < FramesPerRound; ++frame)
        window.FormPaint_();
    glFinish();
    return millisecondsBetween(start, BenchClock::now()) / FramesPerRound;
}

double timeBareFrames(TfrmGL& window, const std::array<QPoint, 4>& figureCells) {
    QOpenGLContext& context = *window.RC();
    const BenchClock::time_point start = BenchClock::now();
    context.makeCurrent(&window);
    for (int frame = 0; frame < FramesPerRound; ++frame) {
        drawBareListFrame(figureCells, context, window);
    }
    glFinish();
    return millisecondsBetween(start, BenchClock::now()) / FramesPerRound;
}

// FormPaint_ draws nothing on a window that cannot be seen; a round of such
// frames would time nothing, so the warm-up round checks every frame showed.
void warmUpAndCheck(TfrmGL& window, const std::array<QPoint, 4>& figureCells) {
    int swapped = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &TfrmGL::frameSwapped, [&swapped] { ++swapped; });
    timeGameFrames(window);
    QObject::disconnect(counting);
    if (swapped != FramesPerRound) throw std::runtime_error("the game's frames were not presented");
    timeBareFrames(window, figureCells);
}

QString rendererName() {
    return QString::fromLatin1(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

}  // namespace

FrameFigures measureFrames(const QString& runtimeDir) {
    TfrmGL window;
    window.FormCreate(runtimeDir.toStdString() + "/");
    showAndSettle(window);
    stopGameTimers(window);
    fillBoardForBench(window.game().state());
    const std::array<QPoint, 4> figureCells = flyingFigureCells(window.game().state());

    warmUpAndCheck(window, figureCells);
    std::vector<double> game;
    std::vector<double> withScore;
    std::vector<double> bare;
    for (int round = 0; round < Rounds; ++round) {
        // Each goes first in every other round, so neither always finds the
        // caches as the other left them.
        const bool scoreFirst = round % 2 == 1;
        for (const bool shown : {scoreFirst, !scoreFirst}) {
            window.setScoreShown(shown);
            (shown ? withScore : game).push_back(timeGameFrames(window));
        }
        bare.push_back(timeBareFrames(window, figureCells));
    }
    window.setScoreShown(false);

    FrameFigures figures;
    figures.rounds = Rounds;
    figures.framesPerRound = FramesPerRound;
    figures.deviceSize = window.size() * window.devicePixelRatio();
    figures.renderer = rendererName();
    figures.gameFrameMs = median(game);
    figures.gameWithScoreMs = median(withScore);
    figures.bareFrameMs = median(bare);
    return figures;
}

}  // namespace kuvaro
