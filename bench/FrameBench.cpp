#include "FrameBench.h"

#include <GL/gl.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "BareListFrame.h"
#include "BenchClock.h"
#include "FullBoard.h"
#include "GameWindow.h"
#include "app/window/TfrmGL.h"
#include "view/LandingGuideDrawing.h"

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

// The extra's cost in per cent of the frame, from the frames of each round
// against the plain frames of the same round: a machine whose load changes
// from round to round moves both alike.
double medianCostPercent(const std::vector<double>& with, const std::vector<double>& without) {
    std::vector<double> costs;
    for (std::size_t round = 0; round < with.size() && round < without.size(); ++round)
        costs.push_back(100.0 * (with[round] / without[round] - 1.0));
    return median(costs);
}

// The guide drawn over and over without the frame under it, per drawing.
double timeGuideAlone(TfrmGL& window) {
    constexpr int Drawings = 200;
    window.makeCurrent();
    const FramePicture picture = FramePicture::Of(window.game().state());
    const BenchClock::time_point start = BenchClock::now();
    for (int drawing = 0; drawing < Drawings; ++drawing)
        DrawLandingGuide(picture);
    glFinish();
    return millisecondsBetween(start, BenchClock::now()) / Drawings;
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
    // What a frame shows beyond the rules: nothing, the score, the guide,
    // the high-contrast marker.
    enum Extra { None, Score, Guide, Marker, ExtraCount };
    std::array<std::vector<double>, ExtraCount> game;
    std::vector<double> bare;
    for (int round = 0; round < Rounds; ++round) {
        // Each goes first in turn, so none always finds the caches as
        // another left them.
        for (int turn = 0; turn < ExtraCount; ++turn) {
            const int extra = (round + turn) % ExtraCount;
            window.setScoreShown(extra == Score);
            window.setGuideShown(extra == Guide);
            window.setMarkerHighContrast(extra == Marker);
            game[static_cast<std::size_t>(extra)].push_back(timeGameFrames(window));
        }
        bare.push_back(timeBareFrames(window, figureCells));
    }
    window.setScoreShown(false);
    window.setGuideShown(false);
    window.setMarkerHighContrast(false);

    FrameFigures figures;
    figures.rounds = Rounds;
    figures.framesPerRound = FramesPerRound;
    figures.deviceSize = window.size() * window.devicePixelRatio();
    figures.renderer = rendererName();
    figures.gameFrameMs = median(game[None]);
    figures.gameWithScoreMs = median(game[Score]);
    figures.gameWithGuideMs = median(game[Guide]);
    figures.gameWithMarkerMs = median(game[Marker]);
    figures.bareFrameMs = median(bare);
    figures.scoreCostPercent = medianCostPercent(game[Score], game[None]);
    figures.guideCostPercent = medianCostPercent(game[Guide], game[None]);
    figures.markerCostPercent = medianCostPercent(game[Marker], game[None]);
    figures.guideAloneMs = timeGuideAlone(window);
    return figures;
}

}  // namespace kuvaro
