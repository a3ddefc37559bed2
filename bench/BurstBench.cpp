#include "BurstBench.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "BenchClock.h"
#include "FullBoard.h"
#include "GameWindow.h"
#include "WindowWaits.h"
#include "app/sound/MixingCuePlayer.h"
#include "app/sound/SoundModule.h"
#include "app/window/TfrmGL.h"

namespace kuvaro {

namespace {

constexpr std::array<int, 4> BurstSizes = {1, 10, 100, 1000};
constexpr int BurstTimeoutMs = 600000;
constexpr int IdleBeforeBurstMs = 100;

// Drawn at once, the largest burst takes a minute or more: it is run once.
int samplesFor(int presses, FramePresentation presentation) {
    if (presentation == FramePresentation::Paced) return 9;
    return presses >= 1000 ? 1 : presses >= 100 ? 3 : 5;
}

Qt::Key keyOfPress(int press) {
    return press % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
}

// Watches one burst: the key presses that reach the window, the shifts they
// make (the marker moves with every shift, right and left in turn) and the
// frames presented.
class BurstWatch : public QObject {
public:
    explicit BurstWatch(TfrmGL& window) : window_(window) {
        markerX_ = window.game().state().MarkerX;
        window.installEventFilter(this);
        frames_ = connect(&window, &TfrmGL::frameSwapped, [this] {
            ++framesPresented;
            lastFrame = BenchClock::now();
        });
    }
    ~BurstWatch() override {
        window_.removeEventFilter(this);
        disconnect(frames_);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            noteShift();
            ++presses;
        }
        return false;
    }
    // Seen before each press, and once after the last one.
    void noteShift() {
        const int markerX = window_.game().state().MarkerX;
        if (markerX != markerX_) ++shiftsMade;
        markerX_ = markerX;
    }

    int presses = 0;
    int shiftsMade = 0;
    int framesPresented = 0;
    BenchClock::time_point lastFrame;

private:
    TfrmGL& window_;
    int markerX_ = 0;
    QMetaObject::Connection frames_;
};

// A figure's first step into the pile would end the game and open its
// message box, which nobody closes here: the burst would wait for ever. The
// board is laid out so that this never happens; if it does, the box is
// closed and the run fails.
class GameEndGuard {
public:
    GameEndGuard() {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                tripped_ = true;
                modal->close();
            }
        });
        poll_.start();
    }
    void check() const {
        if (tripped_) throw std::runtime_error("a game ended during a burst");
    }

private:
    QTimer poll_;
    bool tripped_ = false;
};

void arrangeBurst(TfrmGL& window) {
    stopGameTimers(window);
    fillBoardForBurst(window.game().state());
    window.platform().seedRandom(1);
    // On screen before the first press, with nothing left to draw, and the
    // window system given time to take that frame in: each burst starts idle.
    window.FormPaint_();
    processEventsFor(IdleBeforeBurstMs);
}

struct BurstSample {
    int shiftsMade = 0;
    int framesPresented = 0;
    double ms = 0;
};

BurstSample runBurst(TfrmGL& window, int presses) {
    arrangeBurst(window);
    BurstWatch watch(window);
    const BenchClock::time_point firstPress = BenchClock::now();
    for (int press = 0; press < presses; ++press) {
        QCoreApplication::postEvent(&window,
                                    new QKeyEvent(QEvent::KeyPress, keyOfPress(press), {}));
    }
    const bool done = processEventsUntil(
        [&] { return watch.presses == presses && !window.framePending(); }, BurstTimeoutMs);
    // The last press started the figure's step again; the figure spawned
    // over the pile must not take it.
    stopGameTimers(window);
    if (!done) throw std::runtime_error("a burst was not handled in time");
    if (watch.framesPresented == 0) throw std::runtime_error("a burst presented no frame");
    watch.noteShift();
    return {watch.shiftsMade, watch.framesPresented,
            millisecondsBetween(firstPress, watch.lastFrame)};
}

void addSample(BurstRun& run, const BurstSample& sample, std::vector<double>& times) {
    run.shiftsMade = sample.shiftsMade;
    run.framesPresented = sample.framesPresented;
    times.push_back(sample.ms);
}

int playAreaBlocks(const GameState& state) {
    int blocks = 0;
    for (int x = 1; x <= BoardWidth; ++x) {
        for (int y = 1; y <= BoardHeight; ++y)
            blocks += state.Board.at(x, y);
    }
    return blocks;
}

}  // namespace

BurstFigures measureBursts(const QString& runtimeDir) {
    TfrmGL window;
    window.FormCreate(runtimeDir.toStdString() + "/");
    showAndSettle(window);
    // Every shift sounds, as in the game: the sound must not cost the frames.
    window.platform().allowCuePlayer([] {
        return std::make_unique<MixingCuePlayer>(SoundModuleCandidates(KUVARO_RUNTIME_DIR "/"));
    });
    const GameEndGuard guard;

    BurstFigures figures;
    arrangeBurst(window);
    figures.pileBlocksAtStart = playAreaBlocks(window.game().state());
    runBurst(window, 1);  // warm-up, not counted

    for (int presses : BurstSizes) {
        BurstRun immediate{presses};
        BurstRun paced{presses};
        std::vector<double> immediateMs;
        std::vector<double> pacedMs;
        immediate.samples = samplesFor(presses, FramePresentation::Immediate);
        paced.samples = samplesFor(presses, FramePresentation::Paced);
        // The two presentations in turn, sample by sample, on the same window.
        for (int sample = 0; sample < std::max(immediate.samples, paced.samples); ++sample) {
            if (sample < immediate.samples) {
                window.setPresentation(FramePresentation::Immediate);
                addSample(immediate, runBurst(window, presses), immediateMs);
            }
            if (sample < paced.samples) {
                window.setPresentation(FramePresentation::Paced);
                addSample(paced, runBurst(window, presses), pacedMs);
            }
            guard.check();
        }
        immediate.ms = median(immediateMs);
        paced.ms = median(pacedMs);
        figures.immediate.push_back(immediate);
        figures.paced.push_back(paced);
    }
    return figures;
}

double burstRatio(const std::vector<BurstRun>& runs) {
    return runs.back().ms / runs.front().ms;
}

}  // namespace kuvaro
