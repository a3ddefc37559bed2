/*
 * Paints signs into images, dark text on a light framed panel, at whatever size the caller asks
 * for. Each Paint function starts from a blank sign, opens a painter on it, sizes the text against
 * the panel and returns the image. Letters are either font text, whose pixel size is counted down
 * until the widths fit, or an outline filled with the brush. The pause sign's layout comes from
 * one function, shared by its painting and the font size query, so the two agree. Nothing is kept
 * between calls.
 */
#include "view/SignImages.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <span>

#include "view/NarrowWord.h"

namespace kuvaro {

namespace {

const QColor kSignPanel{255, 244, 214};
const QColor kSignInk{20, 24, 40};

// Both strings are source texts. Words translates them when a sign is measured or painted, so the
// tables can be compile-time constants and still follow the language in use.
struct KeyLine {
    const char* key;
    const char* action;
};

// Two columns: the game's own keys on the left, the commands on the right.
constexpr std::array<KeyLine, 12> KeyLines = {{
    {QT_TRANSLATE_NOOP("PauseSign", "Arrows"), QT_TRANSLATE_NOOP("PauseSign", "move the pile")},
    {QT_TRANSLATE_NOOP("PauseSign", "Space"), QT_TRANSLATE_NOOP("PauseSign", "turns the figure")},
    {"P", QT_TRANSLATE_NOOP("PauseSign", "plays on")},
    {"H", QT_TRANSLATE_NOOP("PauseSign", "how to play")},
    {"G", QT_TRANSLATE_NOOP("PauseSign", "landing guide")},
    {"M", QT_TRANSLATE_NOOP("PauseSign", "sound")},
    {"S", QT_TRANSLATE_NOOP("PauseSign", "score")},
    {"F11", QT_TRANSLATE_NOOP("PauseSign", "full screen")},
    {QT_TRANSLATE_NOOP("PauseSign", "Ctrl+N"), QT_TRANSLATE_NOOP("PauseSign", "new game")},
    {"F1", QT_TRANSLATE_NOOP("PauseSign", "about")},
    {QT_TRANSLATE_NOOP("PauseSign", "Ctrl+Q"), QT_TRANSLATE_NOOP("PauseSign", "quit")},
    {QT_TRANSLATE_NOOP("PauseSign", "Ctrl+,"), QT_TRANSLATE_NOOP("PauseSign", "preferences")},
}};
// With a gamepad plugged in, the pad's buttons take the places of the game's
// own keys (the keyboard's still work); the keys of the rest stay. The
// buttons keep the names printed on them; what they do is translated as
// above.
constexpr std::array<KeyLine, 12> PadLines = {{
    {QT_TRANSLATE_NOOP("PauseSign", "D-pad"), "move the pile"},
    {QT_TRANSLATE_NOOP("PauseSign", "Stick"), QT_TRANSLATE_NOOP("PauseSign", "moves it too")},
    {"A", "turns the figure"},
    {"Start", "plays on"},
    {"Back", "how to play"},
    {"Y", "landing guide"},
    {"B", "sound"},
    {"X", "score"},
    {"F11", "full screen"},
    {"Ctrl+N", "new game"},
    {"F1", "about"},
    {"Ctrl+Q", "quit"},
}};
// The tables are read column by column: entry 7 goes to column 7 / 6 = 1 and row 7 % 6 = 1. Twelve
// entries fill two columns exactly; a thirteenth would land in column 2, to the right of the keys'
// area.
constexpr int KeyRows = 6;

std::span<const KeyLine> LinesOf(PauseSignKeys keys) {
    if (keys == PauseSignKeys::Gamepad) return PadLines;
    return KeyLines;
}

int FrameWidth(QSize size) {
    // A sign 400 high gets a frame of 10. At 40 the share would be 1, so the minimum of 2 takes
    // over.
    return std::max(2, qRound(size.height() * 0.025));
}

QRect PanelOf(QSize size, int frame) {
    return QRect(QPoint(0, 0), size).adjusted(frame, frame, -frame, -frame);
}
QRect PanelOf(QSize size) {
    return PanelOf(size, FrameWidth(size));
}

// The light panel inside its dark frame.
QImage BlankSign(QSize size, int frame) {
    QImage sign(size, QImage::Format_ARGB32_Premultiplied);
    // The whole image is filled with opaque ink first. The panel then covers all but a border, and
    // that border is the frame.
    sign.fill(kSignInk);
    QPainter painter(&sign);
    painter.fillRect(PanelOf(size, frame), kSignPanel);
    return sign;
}
QImage BlankSign(QSize size) {
    return BlankSign(size, FrameWidth(size));
}

void BeginPainting(QPainter& painter, QImage& sign) {
    // Beginning resets the painter's settings, so the hints and the pen have to come after it.
    painter.begin(&sign);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kSignInk);
}

// A narrow face fits the key lines into small signs; the package brings it
// (fonts-liberation), and the next faces stand in where it is missing.
QFont SignFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QString Words(const char* source) {
    return QCoreApplication::translate("PauseSign", source);
}

// The key in bold, then what it does.
int KeyLineWidth(const KeyLine& line, int pixels) {
    // Measured with the same fonts and the same two spaces that PaintKeyLine draws with. A change
    // to one needs the same change in the other, or lines that were found to fit may run over.
    const QFontMetrics bold(SignFont(pixels, true));
    const QFontMetrics plain(SignFont(pixels, false));
    return bold.horizontalAdvance(Words(line.key) + QStringLiteral("  ")) +
           plain.horizontalAdvance(Words(line.action));
}

struct PauseLayout {
    QRect title;
    QRect keys;
    int keyPixels = 1;
};

// For a sign of 600 by 400 the frame is 10 and the panel 580 by 380. Padding is then 15, the title
// 84 high and the keys' area 550 by 265. Six rows of 44 give a first try of 33 pixels for the
// letters.
PauseLayout LayOutPauseSign(QSize size, PauseSignKeys keys) {
    const QRect panel = PanelOf(size);
    const int padding = std::max(2, qRound(panel.height() * 0.04));
    PauseLayout layout;
    const int titleHeight = qRound(panel.height() * 0.26);
    layout.title = QRect(panel.left() + padding, panel.top() + padding, panel.width() - 2 * padding,
                         titleHeight - padding);
    layout.keys =
        QRect(panel.left() + padding, panel.top() + titleHeight, panel.width() - 2 * padding,
              panel.bottom() - panel.top() - titleHeight - padding);
    const int rowHeight = layout.keys.height() / KeyRows;
    // Text is held to half the width less the padding, 260 of 275 in the example, which keeps a
    // gap between the left column's text and the right column.
    const int columnWidth = layout.keys.width() / 2 - padding;
    int pixels = std::max(1, rowHeight * 3 / 4);
    const auto fits = [&](int candidate) {
        const std::span<const KeyLine> lines = LinesOf(keys);
        return std::all_of(lines.begin(), lines.end(), [&](const KeyLine& line) {
            return KeyLineWidth(line, candidate) <= columnWidth;
        });
    };
    // Counting down from the row's limit makes the first size that fits the largest one. The count
    // stops at 1 even if a line is still too wide there.
    while (pixels > 1 && !fits(pixels))
        --pixels;
    layout.keyPixels = pixels;
    return layout;
}

void PaintKeyLine(QPainter& painter, const KeyLine& line, QRect place, int pixels) {
    const QString key = Words(line.key) + QStringLiteral("  ");
    painter.setFont(SignFont(pixels, true));
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, key);
    const int keyWidth = QFontMetrics(SignFont(pixels, true)).horizontalAdvance(key);
    painter.setFont(SignFont(pixels, false));
    // The action starts where the bold key and its two spaces end, so actions follow their keys
    // closely and do not line up down the column.
    painter.drawText(place.adjusted(keyWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     Words(line.action));
}

}  // namespace

QImage PaintWordSign(const QString& word, QSize size) {
    QImage sign = BlankSign(size);
    QPainter painter;
    BeginPainting(painter, sign);
    // The word fills most of the panel's height and stays clear of the frame.
    const QRect panel = PanelOf(size);
    const qreal inset = panel.height() * 0.16;
    // The word is a filled path, not font text. With the ink pen left on, its outline would be
    // stroked too and the letters would grow thicker.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSignInk);
    painter.drawPath(narrowBoldWord(word, QRectF(panel).adjusted(inset, inset, -inset, -inset)));
    painter.end();
    return sign;
}

int PauseSignKeyFontPixels(QSize size, PauseSignKeys keys) {
    return LayOutPauseSign(size, keys).keyPixels;
}

QImage PaintPauseSign(QSize size, PauseSignKeys keys) {
    QImage sign = BlankSign(size);
    QPainter painter;
    BeginPainting(painter, sign);
    const PauseLayout layout = LayOutPauseSign(size, keys);
    const std::span<const KeyLine> lines = LinesOf(keys);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSignInk);
    const qreal inset = layout.title.height() * 0.1;
    painter.drawPath(narrowBoldWord(Words(QT_TRANSLATE_NOOP("PauseSign", "Paused")),
                                    QRectF(layout.title).adjusted(0, inset, 0, -inset / 2)));
    // Text is drawn with the pen, which was switched off for the title's path, so it must be set
    // again before the key lines.
    painter.setPen(kSignInk);
    const int rowHeight = layout.keys.height() / KeyRows;
    const int columnWidth = layout.keys.width() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int column = static_cast<int>(i) / KeyRows;
        const int row = static_cast<int>(i) % KeyRows;
        const QRect place(layout.keys.left() + column * columnWidth,
                          layout.keys.top() + row * rowHeight, columnWidth, rowHeight);
        PaintKeyLine(painter, lines[i], place, layout.keyPixels);
    }
    painter.end();
    return sign;
}

QImage PaintLineSign(const QString& line, QSize size) {
    // A strip may be thin (above the board in a small window): a thin frame,
    // and capitals and digits (the score has no descenders) as tall as three
    // quarters of the panel, centred on their own height.
    const int frame = std::max(1, qRound(size.height() * 0.06));
    QImage sign = BlankSign(size, frame);
    QPainter painter;
    BeginPainting(painter, sign);
    const QRect panel = PanelOf(size, frame);
    // The side margins are a third of the panel's height each, and at least 2. A strip 50 high has
    // a frame of 3, a panel of 44 and margins of 14.
    const int width = panel.width() - 2 * std::max(2, panel.height() / 3);
    // Capitals are lower than the font's pixel size, so the search starts above the panel's
    // height, at 48 for a panel of 44, and the cap height test brings it down.
    int pixels = std::max(1, panel.height() * 11 / 10);
    const auto fits = [&](int candidate) {
        const QFontMetricsF metrics(SignFont(candidate, true));
        return metrics.horizontalAdvance(line) <= width &&
               metrics.capHeight() <= panel.height() * 0.75;
    };
    while (pixels > 1 && !fits(pixels))
        --pixels;
    const QFont font = SignFont(pixels, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    // Text drawn at a point stands on its baseline. With a panel of 44 and capitals 32 high, the
    // baseline lies 38 below the panel's top, leaving 6 free above and below.
    const qreal baseline = panel.top() + (panel.height() + metrics.capHeight()) / 2.0;
    const qreal left = panel.left() + (panel.width() - metrics.horizontalAdvance(line)) / 2.0;
    painter.drawText(QPointF(left, baseline), line);
    painter.end();
    return sign;
}

QImage PaintLinesSign(const QStringList& lines, int rows, QSize size) {
    QImage sign = BlankSign(size);
    QPainter painter;
    BeginPainting(painter, sign);
    const QRect panel = PanelOf(size);
    // The rows asked for set the height, not the number of lines, so fewer lines leave blank rows
    // at the bottom. A panel of 190 with 3 rows gives 63 each, and letters of at most 37 pixels.
    // The minimum of 1 avoids dividing by zero.
    const int rowHeight = panel.height() / std::max(1, rows);
    const int width = panel.width() - 2 * std::max(2, rowHeight / 5);
    int pixels = std::max(1, rowHeight * 6 / 10);
    const auto fits = [&](int candidate) {
        const QFontMetrics metrics(SignFont(candidate, true));
        return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= width;
        });
    };
    while (pixels > 1 && !fits(pixels))
        --pixels;
    painter.setFont(SignFont(pixels, true));
    // Stops at whichever runs out first, so a short list is not read past its end and surplus
    // lines are not drawn below the panel.
    for (int row = 0; row < std::min(rows, static_cast<int>(lines.size())); ++row) {
        const QRect place(panel.left(), panel.top() + row * rowHeight, panel.width(), rowHeight);
        painter.drawText(place, Qt::AlignCenter, lines[row]);
    }
    painter.end();
    return sign;
}

}  // namespace kuvaro
