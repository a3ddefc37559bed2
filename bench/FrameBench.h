#pragma once

#include <QSize>
#include <QString>

namespace kuvaro {

struct FrameFigures {
    int rounds = 0;
    int framesPerRound = 0;
    QSize deviceSize;
    QString renderer;
    double gameFrameMs = 0;       // median over the rounds of one round's mean frame
    double gameWithScoreMs = 0;   // the same with the score display shown
    double gameWithGuideMs = 0;   // the same with the landing guide shown
    double gameWithMarkerMs = 0;  // the same with the high-contrast marker
    double bareFrameMs = 0;
    // Each round's frames with the extra against its plain frames, median.
    double scoreCostPercent = 0;
    double guideCostPercent = 0;
    double markerCostPercent = 0;
    double guideAloneMs = 0;  // the guide drawn alone, without its frame
};

// Times FormPaint_ of a real main window on a full board, plain, with the
// score display, with the landing guide and with the high-contrast marker, against the bare list
// loop on the same window and context, interleaved round by round. The game's timers are stopped
// and no events are handled while timing.
FrameFigures measureFrames(const QString& runtimeDir);

}  // namespace kuvaro
