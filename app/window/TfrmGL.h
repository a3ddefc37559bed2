#pragma once

#include <QOpenGLContext>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window/DialogKeyGuard.h"
#include "app/window/FrameScheduler.h"
#include "app/window/FullScreenFollower.h"
#include "app/window/KeyRepeats.h"
#include "app/window/QtPlatform.h"
#include "game/Game.h"
#include "view/Camera.h"
#include "view/NoticeSign.h"
#include "view/PauseSign.h"
#include "view/ScoreDisplay.h"

namespace kuvaro {

// The main window: it owns the game, its timers, the OpenGL context and
// every key and mouse event. It has no controls; everything is drawn.
class TfrmGL : public QWindow {
    Q_OBJECT
public:
    // Lays the window out (hidden) and starts Timer1 and TimerSec.
    TfrmGL();
    ~TfrmGL() override;

    // Fits and centres the window, creates the context, builds the scene from
    // the pictures in programDirectory (with its trailing "/"), seeds the
    // random numbers and starts the first game. Throws PictureError, or
    // std::runtime_error when no OpenGL context can be had.
    void FormCreate(const std::string& programDirectory);

    // Draws the whole frame of the game state as it stands and presents it,
    // at once, with the "Paused" sign over it while the game is paused. Does
    // nothing while the window cannot be seen or has no context.
    void FormPaint_();

    // A redraw asked for by the rules, with the picture it shows. Paced, it
    // marks the window as needing a frame, drawn when the next update comes
    // from the latest picture asked for.
    void requestFrame(const FramePicture& picture);
    // Draws the frame asked for and not yet drawn, if any. Called before
    // anything modal opens, so the board behind it is the rules' last frame.
    void drawPendingFrame() { frames_.drawPendingFrame(); }
    bool framePending() const { return frames_.framePending(); }
    // What the player asked to see beyond the rules' picture; each draws the
    // latest picture again with it.
    void showNotice(Notice notice);
    void setScoreShown(bool shown);
    void setGuideShown(bool shown);
    void setMarkerHighContrast(bool highContrast);
    Notice notice() const { return notice_; }
    bool scoreShown() const { return scoreShown_; }
    bool guideShown() const { return guideShown_; }
    bool markerHighContrast() const { return markerHighContrast_; }
    // With a gamepad plugged in the pause sign shows the pad's buttons.
    void setGamepadConnected(bool connected);
    bool gamepadConnected() const { return gamepadConnected_; }
    // Fills the screen with the game, or gives the window back its size and
    // place, as the player asks (see FullScreenFollower).
    void setFullScreen(bool fullScreen) { fullScreen_.playerWants(fullScreen); }
    // Full screen as the player or the window system last decided it.
    bool fullScreen() const { return fullScreen_.fullScreen(); }
    // Where the score display finds the best bonus known, if any.
    void setBestBonusSource(std::function<std::optional<int32_t>()> source) {
        bestBonus_ = std::move(source);
    }
    const ScoreDisplay& scoreDisplay() const { return scoreDisplay_; }

    // Paced unless the benchmark sets the old immediate drawing beside it.
    void setPresentation(FramePresentation presentation) { frames_.setPresentation(presentation); }

    Game& game() { return game_; }
    Camera& camera() { return camera_; }
    QtPlatform& platform() { return platform_; }
    // What keeps the game's keys out of a dialog that has just opened.
    DialogKeyGuard& dialogKeyGuard() { return dialogKeys_; }
    // The rendering context; null before FormCreate and after the window closed.
    QOpenGLContext* RC() { return RC_.get(); }
    // Makes the context current with the window's own framebuffer bound, as
    // every drawing and every read of the frame needs it.
    bool makeCurrent();

signals:
    // A frame has just been drawn and presented.
    void frameSwapped();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitToScreenAndCentre();
    void createContext();
    void FormResize();
    void askWindowSystem(bool fullScreen);
    void restoreWindowedPlace();
    void restoreWindowedPlaceOnceSettled();
    void keepWindowedPlace();
    void squareWhenSettled();
    ScoreValues scoreOf(const FramePicture& picture) const;
    void FormDestroy();
    void paintFrame();
    QPoint devicePoint(const QPointF& logical) const;
    // The surface drawn on, in device pixels.
    QSize deviceSize() const;
    void applicationStateChanged(Qt::ApplicationState state);

    FrameScheduler frames_;
    DialogKeyGuard dialogKeys_;
    // What every frame draws: the latest picture the rules asked to show. An
    // expose, a resize or a turn of the camera draws it again.
    FramePicture picture_;
    QtPlatform platform_;
    Game game_;
    Camera camera_;
    PauseSign pauseSign_;
    NoticeSign noticeSign_;
    Notice notice_ = Notice::None;
    bool scoreShown_ = false;
    bool guideShown_ = false;
    bool markerHighContrast_ = false;
    bool gamepadConnected_ = false;
    ScoreDisplay scoreDisplay_;
    std::function<std::optional<int32_t>()> bestBonus_;
    KeyRepeats keyRepeats_;
    FullScreenFollower fullScreen_;
    // How long the window system may take to answer a change of full screen.
    QTimer fullScreenAnswer_;
    bool answeringFullScreen_ = false;
    // The window's own size and place, kept while it stands in them: where it
    // goes back to from full screen.
    QRect windowedGeometry_;
    // The moment after leaving full screen, while the window system may
    // still move the window.
    QTimer windowedPlaceSettling_;
    std::unique_ptr<QOpenGLContext> RC_;
    bool sceneReady_ = false;
    bool projectionSet_ = false;
};

}  // namespace kuvaro
