/*
 * Builds a scrolling page of rules whose pictures come from played scenes, not from stored images.
 * The constructor first plays the lessons into the scenes, because laying out the page already
 * reads a bonus from one of them. The page is then built with empty picture labels, and the first
 * show has the painter draw the scenes into them. Scenes and labels share one numbering: lesson i
 * has scene i and labels 2i (before) and 2i + 1 (after). The texts are kept as English sources and
 * translated as the page is built.
 */
#include "app/dialogs/HowToPlay.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "results/dialogs/DensityScale.h"
#include "results/dialogs/DialogLook.h"

namespace kuvaro {

namespace {

// The size the window asks for at 120 pixels per inch, and the side of each
// picture.
constexpr QSize HowToPlaySize{560, 640};
// The labels and the images drawn for them are both sized from this, so the two match.
constexpr int PictureSide = 200;

// The result indexes scenes_ and, doubled, pictureLabels_, so the values of the lessons must run
// from 0 and stay below Lessons.size().
std::size_t indexOf(Lesson lesson) {
    return static_cast<std::size_t>(lesson);
}

// Rich text is set outright, not left to the label's guess, so the tags in the texts are always
// read as markup.
QLabel* Paragraph(QWidget* parent, const QString& html) {
    auto* label = new QLabel(html, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    return label;
}

QLabel* Heading(QWidget* parent, const QString& text, int pixels) {
    auto* label = new QLabel(text, parent);
    label->setFont(ArialFont(pixels, true));
    return label;
}

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or no translation is found. A
// text without a translation comes back unchanged, so bare key names such as "<b>H</b>" can pass
// through here too.
QString Words(const char* source) {
    return QCoreApplication::translate("HowToPlay", source);
}

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the constant stays English. The
// lookup waits for Words, because constants like this one are set before a translator can be
// installed.
const char* const AimText = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "Fill the eight cells around the <b>marker</b>, the small block in the middle of the "
    "board, with the flying figures. A full ring is cut out of the board, and every block "
    "cut out adds to your <b>bonus</b>.");

const char* const FlightRule = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "<b>1. Figures fly in along the middle lanes, from the four sides in turn</b>: from the "
    "right, the top, the bottom and the left, one cell every quarter of a second. You never "
    "steer a figure: you move the pile so that the figure meets it where you want.");

const char* const StopRule = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "<b>2. A figure stops at the first block it would run into</b> and becomes part of the "
    "pile. Blocks that it only passes beside do not stop it. With <b>G</b> the game outlines "
    "where the flying figure will stop.");

const char* const ShiftRule = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "<b>3. Each shift also moves the flying figure one step.</b> The arrow keys shift the "
    "whole pile, marker included, one cell; a shift is refused when the pile touches the "
    "edge it moves toward or would run into the figure. <b>Space</b> turns the figure a "
    "quarter turn.");

// The 20 is plain text, not read from the rules, so a change of that limit must be repeated here
// and in the translations.
const char* const RelocationRule = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "<b>4. After more than 20 shifts a block near the marker is moved</b>: one is taken "
    "away and another dropped near the marker at random. Shift with a purpose.");

// "Here" means the pair of pictures placed right below this paragraph: the wording has to keep
// matching the scene of Lesson::RingAboutToFill.
const char* const RingText = QT_TRANSLATE_NOOP(
    "HowToPlay",
    "When the eight cells around the marker are full (or the band two cells out holds "
    "exactly 16 blocks), the two rows and the two columns through the ring are cut out and "
    "the pile closes up toward the marker. Every block in those whole lines counts, not "
    "only the ring: here the ring and one block far below it in its column. A game ends "
    "when a new figure hits the pile on its very first step, so keep the lanes where the "
    "figures come in clear.");

// Both texts end up inside the rich text of a table cell, so tags work in them and a literal "<"
// or "&" would need escaping.
struct KeyRow {
    const char* keys;
    const char* action;
};

// The keys as the keyboard names them; the words between them are translated.
constexpr KeyRow KeyRows[] = {
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Arrows</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "shift the pile and the marker one cell")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Space</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "turns the flying figure")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>P</b>, <b>Pause</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "pause, with the keys on the board")},
    {"<b>H</b>", QT_TRANSLATE_NOOP("HowToPlay", "this window")},
    {"<b>G</b>", QT_TRANSLATE_NOOP("HowToPlay", "the landing guide: where the figure will stop")},
    {"<b>S</b>", QT_TRANSLATE_NOOP("HowToPlay", "the score: bonus, time and best bonus")},
    {"<b>M</b>", QT_TRANSLATE_NOOP("HowToPlay", "sound off or on")},
    {"<b>-</b>, <b>+</b>", QT_TRANSLATE_NOOP("HowToPlay", "the volume down or up")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>F11</b>, <b>Esc</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "full screen, and back")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Ctrl+N</b>"), QT_TRANSLATE_NOOP("HowToPlay", "a new game")},
    {"<b>F1</b>", QT_TRANSLATE_NOOP("HowToPlay", "About, with the best results")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Ctrl+Q</b>"), QT_TRANSLATE_NOOP("HowToPlay", "quit")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Ctrl+,</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "preferences: every choice, the volume and keys of your own")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Drag</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "turns the view")},
    {QT_TRANSLATE_NOOP("HowToPlay", "<b>Balls</b>"),
     QT_TRANSLATE_NOOP("HowToPlay", "New, Demo, About and Exit; the demo shows a ring filled")},
};

// All rows go into one table, so that the actions line up however long the translated key names
// are.
QString KeysText() {
    QString table = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    for (const KeyRow& row : KeyRows) {
        // Giving both texts to one arg call fills the places in a single pass: a "%2" inside a
        // translated key name would stay as it is.
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                     .arg(Words(row.keys), Words(row.action));
    }
    return table + QStringLiteral("</table>");
}

}  // namespace

HowToPlayDialog::HowToPlayDialog(QWindow* mainWindow, LessonPainter painter, QWidget* parent)
    : QDialog(parent), mainWindow_(mainWindow), painter_(std::move(painter)) {
    for (const Lesson lesson : Lessons)
        scenes_[indexOf(lesson)] = PlayLesson(lesson);
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    setObjectName(QStringLiteral("HowToPlay"));
    setWindowTitle(Words(QT_TRANSLATE_NOOP("HowToPlay", "How to play")));
    setFont(ArialFont(scale(15), false));

    scrollArea_ = new QScrollArea(this);
    // The page follows the width of the area, so the paragraphs wrap anew when the window is
    // resized.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The page is made without a parent; setWidget makes the scroll area its owner.
    scrollArea_->setWidget(makeContent());

    auto* buttons = new QDialogButtonBox(this);
    closeButton_ = buttons->addButton(Words(QT_TRANSLATE_NOOP("HowToPlay", "Close")),
                                      QDialogButtonBox::AcceptRole);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    // Enter presses the default button, whose accept role leads through accepted to accept.
    closeButton_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea_);
    layout->addWidget(buttons);

    ResizeWithinScreen(*this, scale.size(HowToPlaySize.width(), HowToPlaySize.height()),
                       mainWindow_);
    // Far below the size asked for above: the scroll area keeps the whole page within reach even
    // then.
    setMinimumSize(scale.size(160, 120));
    KeepAboveMainWindow(*this, mainWindow_);
}

// Puts the page together from top to bottom, so the order of the calls is the order of reading.
// The layout is installed on the content at once because addLesson finds it through
// content->layout().
QWidget* HowToPlayDialog::makeContent() {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(scale(8));
    layout->addWidget(
        Heading(content, Words(QT_TRANSLATE_NOOP("HowToPlay", "The aim")), scale(19)));
    layout->addWidget(Paragraph(content, Words(AimText)));
    layout->addWidget(
        Heading(content, Words(QT_TRANSLATE_NOOP("HowToPlay", "Four rules")), scale(19)));
    layout->addWidget(Paragraph(content, Words(FlightRule)));
    layout->addWidget(Paragraph(content, Words(StopRule)));
    addLesson(content, Lesson::FigureStopsAtFirstBlock,
              Words(QT_TRANSLATE_NOOP("HowToPlay", "Flying, with the guide")),
              Words(QT_TRANSLATE_NOOP("HowToPlay", "Stopped at the first block")));
    layout->addWidget(Paragraph(content, Words(ShiftRule)));
    addLesson(
        content, Lesson::ShiftMovesFigure,
        Words(QT_TRANSLATE_NOOP("HowToPlay", "Before the up arrow")),
        Words(QT_TRANSLATE_NOOP("HowToPlay", "After it: pile up one cell, figure one step on")));
    layout->addWidget(Paragraph(content, Words(RelocationRule)));
    layout->addWidget(
        Heading(content, Words(QT_TRANSLATE_NOOP("HowToPlay", "A ring and its bonus")), scale(19)));
    layout->addWidget(Paragraph(content, Words(RingText)));
    // Taken from the played scene, so the number in the caption agrees with the picture if the
    // scoring or the lesson changes.
    const int32_t gained = scenes_[indexOf(Lesson::RingAboutToFill)].BonusGained;
    addLesson(content, Lesson::RingAboutToFill,
              Words(QT_TRANSLATE_NOOP("HowToPlay", "A ring about to fill")),
              Words(QT_TRANSLATE_NOOP("HowToPlay", "Cut out: bonus +%1")).arg(gained));
    layout->addWidget(Heading(content, Words(QT_TRANSLATE_NOOP("HowToPlay", "Keys")), scale(19)));
    layout->addWidget(Paragraph(content, KeysText()));
    layout->addStretch();
    return content;
}

// Lays out the two pictures of a lesson over their captions. They share a widget of their own,
// which lets drawPictures hide pictures and captions together.
void HowToPlayDialog::addLesson(QWidget* content, Lesson lesson, const QString& beforeCaption,
                                const QString& afterCaption) {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    auto* pair = new QWidget(content);
    auto* grid = new QGridLayout(pair);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::array<QString, 2> captions = {beforeCaption, afterCaption};
    for (int column = 0; column < 2; ++column) {
        auto* picture = new QLabel(pair);
        // The size is fixed while the label is still empty, so the page does not shift when the
        // picture arrives.
        picture->setFixedSize(scale.size(PictureSide, PictureSide));
        picture->setObjectName(QStringLiteral("Picture%1").arg(2 * indexOf(lesson) + column));
        // The lesson with index 2, for example, fills slots 4 and 5; drawPictures and pictures
        // count on this order.
        pictureLabels_[2 * indexOf(lesson) + static_cast<std::size_t>(column)] = picture;
        auto* caption = new QLabel(captions[static_cast<std::size_t>(column)], pair);
        caption->setWordWrap(true);
        caption->setFixedWidth(scale(PictureSide));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(picture, 0, column);
        grid->addWidget(caption, 1, column);
    }
    // The empty third column takes the spare width and keeps the two pictures side by side at the
    // left.
    grid->setColumnStretch(2, 1);
    content->layout()->addWidget(pair);
}

void HowToPlayDialog::drawPictures() {
    // Set before anything can fail, so a missing painter or a failed picture is not tried again at
    // the next show.
    picturesDrawn_ = true;
    if (!painter_) return;
    const qreal ratio = devicePixelRatioF();
    // The side in device pixels: a scaled side of 200 at a ratio of 1.5 asks the painter for 300.
    const int side = qRound(DensityScale::ForWindow(mainWindow_)(PictureSide) * ratio);
    for (const Lesson lesson : Lessons) {
        const HowToPlayScene& scene = scenes_[indexOf(lesson)];
        // The guide shows where the figure will stop; in the lesson of the
        // shift the figure's step is the point, so it flies alone.
        const bool guide = lesson != Lesson::ShiftMovesFigure;
        // Both frames are cut to the same area, so the reader can compare them cell by cell.
        const std::array<QImage, 2> frames = {painter_(scene.Before, guide, scene.Area, side),
                                              painter_(scene.After, false, scene.Area, side)};
        for (std::size_t column = 0; column < 2; ++column) {
            QPixmap pixmap = QPixmap::fromImage(frames[column]);
            // Tells the label that the pixels are device pixels; without it, the 300 pixels of a
            // 200 wide label would be cut off at its edges.
            pixmap.setDevicePixelRatio(ratio);
            pictureLabels_[2 * indexOf(lesson) + column]->setPixmap(pixmap);
        }
        // Without its pictures the captions would speak of nothing.
        const bool drawn = !frames[0].isNull() && !frames[1].isNull();
        // The parent is the widget addLesson made for the pair, so one failed frame hides both
        // pictures and both captions.
        pictureLabels_[2 * indexOf(lesson)]->parentWidget()->setVisible(drawn);
    }
}

// Read back from the labels, so before the first show, or without a painter, the images are null.
std::array<QImage, 2 * Lessons.size()> HowToPlayDialog::pictures() const {
    std::array<QImage, 2 * Lessons.size()> images;
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = pictureLabels_[i]->pixmap().toImage();
    return images;
}

void HowToPlayDialog::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimized window returns; the
    // reader then keeps the place and the focus.
    if (!event->spontaneous()) {
        if (!picturesDrawn_) drawPictures();
        PlaceBesideMainWindow(*this, mainWindow_);
        scrollArea_->verticalScrollBar()->setValue(0);
        closeButton_->setFocus();
    }
    QDialog::showEvent(event);
}

}  // namespace kuvaro
