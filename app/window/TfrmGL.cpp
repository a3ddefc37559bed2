#include "app/window/TfrmGL.h"

#include <GL/gl.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLFunctions>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "app/window/FirstExposure.h"
#include "app/window/FormPlacement.h"
#include "app/window/KeyNames.h"
#include "app/window/OpenDialogs.h"
#include "game/RandomGenerator.h"
#include "view/ContextFormat.h"
#include "view/FrameDrawing.h"
#include "view/HighContrastMarker.h"
#include "view/LandingGuideDrawing.h"
#include "view/Picking.h"
#include "view/Scene.h"

namespace kuvaro {

namespace {

// Shown where no frame of the game has been drawn yet.
void clearToBackground() {
    glClearColor(128 / 255.0f, 0.0f, 128 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

TfrmGL::TfrmGL()
    : frames_([this] { requestUpdate(); }, [this] { paintFrame(); }),
      platform_(*this),
      game_(platform_),
      fullScreen_({[this](bool fullScreen) { askWindowSystem(fullScreen); },
                   [this] { restoreWindowedPlace(); },
                   [this](bool waiting) {
                       if (waiting) {
                           fullScreenAnswer_.start();
                       } else {
                           fullScreenAnswer_.stop();
                           windowedPlaceSettling_.stop();
                       }
                   }}) {
    setSurfaceType(QWindow::OpenGLSurface);
    setFormat(GameSurfaceFormat());
    setTitle(QStringLiteral("Kuvaro"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(scaledToDensity(designedClientSize, screen->logicalDotsPerInch()));
    platform_.attach(game_);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TfrmGL::applicationStateChanged);
    // A window system without full screen never answers; the game then goes
    // by the window as it is.
    fullScreenAnswer_.setSingleShot(true);
    fullScreenAnswer_.setInterval(3000);
    connect(&fullScreenAnswer_, &QTimer::timeout, this, [this] { fullScreen_.answerOverdue(); });
    windowedPlaceSettling_.setSingleShot(true);
    windowedPlaceSettling_.setInterval(300);
    connect(&windowedPlaceSettling_, &QTimer::timeout, this,
            &TfrmGL::restoreWindowedPlaceOnceSettled);
}

TfrmGL::~TfrmGL() {
    FormDestroy();
}

void TfrmGL::FormCreate(const std::string& programDirectory) {
    fitToScreenAndCentre();
    createContext();
    SetupScene(programDirectory);
    sceneReady_ = true;
    platform_.seedRandom(static_cast<uint32_t>(timeOfDayMilliseconds()));
    game_.StartFirstGame();
    // The first frame, drawn when the window is first shown, shows the start.
    picture_ = FramePicture::Of(game_.state());
}

void TfrmGL::fitToScreenAndCentre() {
    // The window system tells the frame's size only once the window stands in
    // its frame on the screen. Until then the frame known now (none, before
    // the window is shown) is the first estimate; at the first exposure the
    // window is placed again, from the same laid-out size, with the real frame.
    const QSize laidOut = size();
    const WindowPlacement first = placeInFrame(laidOut, frameMargins(), screen()->geometry());
    resize(first.client);
    setFramePosition(first.framePosition);
    RunWhenFirstExposed(*this, [this, laidOut, estimate = frameMargins()] {
        if (frameMargins() == estimate) return;
        const WindowPlacement placed = placeInFrame(laidOut, frameMargins(), screen()->geometry());
        // By now the first resize has made the client area square, its height
        // ruling (FormResize); the new height keeps it so.
        const int side = placed.client.height();
        resize(side, side);
        setFramePosition(placed.framePosition);
    });
}

void TfrmGL::createContext() {
    create();
    RC_ = std::make_unique<QOpenGLContext>();
    RC_->setFormat(requestedFormat());
    // Without a context nothing of the game could be seen; start-up reports
    // this and ends instead of running blind.
    if (!RC_->create() || !RC_->makeCurrent(this)) {
        RC_.reset();
        throw std::runtime_error(
            QCoreApplication::translate("MainWindow",
                                        "No OpenGL context can be made for the main window")
                .toStdString());
    }
}

bool TfrmGL::makeCurrent() {
    if (!RC_ || !RC_->makeCurrent(this)) return false;
    // On Wayland Qt draws a window that carries its own title bar into a
    // framebuffer of its own, and leaves that bound once the title bar is
    // gone (full screen): the frame must go where the window shows it now.
    RC_->functions()->glBindFramebuffer(GL_FRAMEBUFFER, RC_->defaultFramebufferObject());
    return true;
}

void TfrmGL::FormPaint_() {
    picture_ = FramePicture::Of(game_.state());
    frames_.drawNow();
}

void TfrmGL::requestFrame(const FramePicture& picture) {
    picture_ = picture;
    frames_.redrawAskedFor();
}

void TfrmGL::showNotice(Notice notice) {
    notice_ = notice;
    frames_.frameWanted();
}

void TfrmGL::setScoreShown(bool shown) {
    if (shown == scoreShown_) return;
    scoreShown_ = shown;
    frames_.frameWanted();
}

void TfrmGL::setGuideShown(bool shown) {
    if (shown == guideShown_) return;
    guideShown_ = shown;
    frames_.frameWanted();
}

void TfrmGL::setMarkerHighContrast(bool highContrast) {
    if (highContrast == markerHighContrast_) return;
    markerHighContrast_ = highContrast;
    frames_.frameWanted();
}

void TfrmGL::setGamepadConnected(bool connected) {
    if (connected == gamepadConnected_) return;
    gamepadConnected_ = connected;
    if (picture_.Paused) frames_.frameWanted();
}

ScoreValues TfrmGL::scoreOf(const FramePicture& picture) const {
    return {picture.Bonus, picture.GameSeconds, bestBonus_ ? bestBonus_() : std::nullopt};
}

void TfrmGL::askWindowSystem(bool fullScreen) {
    const auto ask = [this, fullScreen] {
        if (fullScreen) {
            showFullScreen();
        } else {
            showNormal();
        }
    };
    // A request that follows an answer waits for the window to have drawn
    // itself in the state answered: a compositor acts on a new state only
    // once the window has taken the one before.
    if (answeringFullScreen_) {
        QTimer::singleShot(150, this, ask);
    } else {
        ask();
    }
}

void TfrmGL::restoreWindowedPlace() {
    // Whatever the window system makes of leaving full screen, and whatever
    // size it gave the window on the way. It may still move the window a
    // moment later (putting its frame back): the place is looked at again
    // then, and meanwhile nothing it does is taken for the window's own.
    if (windowedGeometry_.isValid() && geometry() != windowedGeometry_)
        setGeometry(windowedGeometry_);
    windowedPlaceSettling_.start();
    FormResize();
}

void TfrmGL::restoreWindowedPlaceOnceSettled() {
    if (fullScreen_.settledWindowed() && windowedGeometry_.isValid() &&
        geometry() != windowedGeometry_)
        setGeometry(windowedGeometry_);
}

void TfrmGL::keepWindowedPlace() {
    // Only a square window stands in its own place: a size on its way to
    // full screen, or to the square, is passing.
    if (fullScreen_.settledWindowed() && !windowedPlaceSettling_.isActive() && isVisible() &&
        width() == height())
        windowedGeometry_ = geometry();
}

void TfrmGL::squareWhenSettled() {
    // The window system may tell the new size of its own full screen before
    // the new state; the size is made square once the events already
    // received have been seen, and only if the window is still windowed.
    QTimer::singleShot(0, this, [this] {
        if (fullScreen_.settledWindowed() && width() != height()) resize(height(), height());
    });
}

void TfrmGL::paintFrame() {
    if (!isExposed() || !makeCurrent()) return;
    if (!projectionSet_) FormResize();
    if (sceneReady_) {
        DrawFrame(picture_);
        if (guideShown_) DrawLandingGuide(picture_);
        if (markerHighContrast_) DrawHighContrastMarker(picture_);
        if (picture_.Paused)
            pauseSign_.Draw(gamepadConnected_ ? PauseSignKeys::Gamepad : PauseSignKeys::Keyboard);
        if (scoreShown_) scoreDisplay_.Draw(scoreOf(picture_), deviceSize());
        noticeSign_.Draw(notice_, game_.choices().Volume);
    } else {
        clearToBackground();
    }
    RC_->swapBuffers(this);
    emit frameSwapped();
}

void TfrmGL::FormResize() {
    // The client area is kept square: its height rules and its width follows.
    // The resize this asks for comes back here and finds the window square.
    // Full screen the window takes the screen's shape; the board keeps its
    // square, as large as the screen allows, in the middle, as it does while
    // the window is on its way to either.
    if (width() != height()) squareWhenSettled();
    if (!makeCurrent()) return;
    const int deviceHeight = qRound(height() * devicePixelRatio());
    if (width() == height()) {
        camera_.FormResize(deviceHeight, deviceHeight);
    } else {
        camera_.FormResizeCentred(qRound(width() * devicePixelRatio()), deviceHeight);
    }
    projectionSet_ = true;
    frames_.frameWanted();
}

void TfrmGL::FormDestroy() {
    // No timer may reach the window once it is gone: not a notice's, nor the
    // wait for the window system's state.
    platform_.timers().stopAll();
    fullScreenAnswer_.stop();
    windowedPlaceSettling_.stop();
    if (!RC_) return;
    if (makeCurrent()) {
        pauseSign_.Release();
        noticeSign_.Release();
        scoreDisplay_.Release();
        if (sceneReady_) DeleteSceneLists();
    }
    RC_->doneCurrent();
    RC_.reset();
    sceneReady_ = false;
    destroy();
}

bool TfrmGL::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        frames_.updateArrived();
        return true;
    }
    // The window system tells the state it has given the window (Qt's own
    // record of a request sends no such event).
    const bool toldState = event->type() == QEvent::WindowStateChange && event->spontaneous();
    const bool handled = QWindow::event(event);
    if (toldState) {
        answeringFullScreen_ = true;
        fullScreen_.windowSystemTold(windowStates().testFlag(Qt::WindowFullScreen));
        answeringFullScreen_ = false;
    }
    return handled;
}

void TfrmGL::exposeEvent(QExposeEvent*) {
    frames_.drawNow();
}

void TfrmGL::resizeEvent(QResizeEvent*) {
    FormResize();
    keepWindowedPlace();
}

void TfrmGL::moveEvent(QMoveEvent*) {
    keepWindowedPlace();
}

void TfrmGL::keyPressEvent(QKeyEvent* event) {
    // Auto-repeated presses count like any other: each one shifts the pile.
    // A key the player added to an action reaches the rules as its own key.
    const bool heldRepeat =
        keyRepeats_.heldRepeat(event->key(), event->isAutoRepeat(), event->timestamp());
    game_.PlayerKeyDown(PressedKey(*event).stroke(), heldRepeat);
}

void TfrmGL::applicationStateChanged(Qt::ApplicationState state) {
    // Only leaving the program pauses; coming back waits for the player's key.
    // A dialog of the game open at that moment keeps the game as it is.
    if (state == Qt::ApplicationActive || !RC_ || GameDialogIsOpen()) return;
    game_.ApplicationInactive();
}

QSize TfrmGL::deviceSize() const {
    return {qRound(width() * devicePixelRatio()), qRound(height() * devicePixelRatio())};
}

QPoint TfrmGL::devicePoint(const QPointF& logical) const {
    const qreal ratio = devicePixelRatio();
    return {static_cast<int>(std::floor(logical.x() * ratio)),
            static_cast<int>(std::floor(logical.y() * ratio))};
}

void TfrmGL::mousePressEvent(QMouseEvent* event) {
    if (!makeCurrent()) return;
    const QPoint point = devicePoint(event->position());
    camera_.startDrag(point.x(), point.y());
    // The pick reads the depth of the last frame drawn, which is the frame on
    // screen where the player aimed. A frame asked for and not yet drawn has
    // never been seen, so it is not drawn first; nor is the live state, which
    // may have gone on past the picture on screen.
    const PickValues pick = PickAt(point.x(), point.y(), qRound(height() * devicePixelRatio()));
    game_.state().PickX = pick.PickX;
    game_.state().PickY = pick.PickY;
    game_.RunMenuCommand();
}

void TfrmGL::mouseMoveEvent(QMouseEvent* event) {
    if (!makeCurrent()) return;
    const QPoint point = devicePoint(event->position());
    if (camera_.FormMouseMove(point.x(), point.y())) frames_.frameWanted();
}

void TfrmGL::mouseReleaseEvent(QMouseEvent*) {
    camera_.FormMouseUp();
}

void TfrmGL::closeEvent(QCloseEvent*) {
    FormDestroy();
}

}  // namespace kuvaro
