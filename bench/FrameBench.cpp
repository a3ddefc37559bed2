#include "FrameBench.h"

#include <GL/gl.h>

#include <array>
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
    // What a frame shows beyond the rules: nothing, the score, the guide.
    enum Extra { None, Score, Guide, ExtraCount };
    std::array<std::vector<double>, ExtraCount> game;
    std::vector<double> bare;
    for (int round = 0; round < Rounds; ++round) {
        // Each goes first in turn, so none always finds the caches as
        // another left them.
        for (int turn = 0; turn < ExtraCount; ++turn) {
            const int extra = (round + turn) % ExtraCount;
            window.setScoreShown(extra == Score);
            window.setGuideShown(extra == Guide);
            game[static_cast<std::size_t>(extra)].push_back(timeGameFrames(window));
        }
        bare.push_back(timeBareFrames(window, figureCells));
    }
    window.setScoreShown(false);
    window.setGuideShown(false);

    FrameFigures figures;
    figures.rounds = Rounds;
    figures.framesPerRound = FramesPerRound;
    figures.deviceSize = window.size() * window.devicePixelRatio();
    figures.renderer = rendererName();
    figures.gameFrameMs = median(game[None]);
    figures.gameWithScoreMs = median(game[Score]);
    figures.gameWithGuideMs = median(game[Guide]);
    figures.bareFrameMs = median(bare);
    return figures;
}

}  // namespace kuvaro
