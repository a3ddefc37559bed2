#pragma once

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>

#include "game/HowToPlayScenes.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class QWindow;

namespace kuvaro {

// Draws the picture of a frame for "How to play": the frame as the game
// draws it, cut to the area and side pixels square; null when it cannot be
// drawn.
using LessonPainter = std::function<QImage(const FramePicture& picture, bool withGuide,
                                           const CellArea& area, int side)>;

// "How to play": the aim, the four rules with pictures of the game as it
// looks, the bonus and the keys, in a window that scrolls when it is small.
// Shown modally with exec() over the main window; Escape, Enter and its
// button close it. The pictures are drawn the first time it is shown.
class HowToPlayDialog : public QDialog {
    Q_OBJECT
public:
    // mainWindow may be null (the dialog is then not placed); so may painter
    // (the dialog then has no pictures).
    explicit HowToPlayDialog(QWindow* mainWindow, LessonPainter painter = {},
                             QWidget* parent = nullptr);

    QScrollArea* scrollArea() const { return scrollArea_; }
    // The pictures shown: before and after, lesson by lesson.
    std::array<QImage, 2 * Lessons.size()> pictures() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeContent();
    void addLesson(QWidget* content, Lesson lesson, const QString& beforeCaption,
                   const QString& afterCaption);
    void drawPictures();

    QPointer<QWindow> mainWindow_;
    LessonPainter painter_;
    QScrollArea* scrollArea_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::array<QLabel*, 2 * Lessons.size()> pictureLabels_{};
    std::array<HowToPlayScene, Lessons.size()> scenes_;
    bool picturesDrawn_ = false;
};

}  // namespace kuvaro
