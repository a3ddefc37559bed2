/*
 * Turns the bonus, time and best bonus into translated text, paints that text as a sign and draws
 * the sign over the frame. The text is built as separate lines, and the one-line form joins them,
 * so both shapes say the same. Drawing remembers the values last painted and compares them before
 * it paints again.
 */
#include "view/ScoreDisplay.h"

#include <QCoreApplication>

#include "game/GameTime.h"
#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

QStringList ScoreLines(const ScoreValues& values) {
    QStringList lines{QCoreApplication::translate("Score", "Bonus %1").arg(values.Bonus),
                      QCoreApplication::translate("Score", "Time %1")
                          .arg(QString::fromStdString(GameTimeText(values.GameSeconds)))};
    if (values.BestBonus)
        lines << QCoreApplication::translate("Score", "Best %1").arg(*values.BestBonus);
    return lines;
}

QString ScoreLine(const ScoreValues& values) {
    return ScoreLines(values).join(QStringLiteral("   "));
}

QImage PaintScore(const ScoreValues& values, QSize place) {
    // A place of 400 by 100 takes one line, while 399 by 100 gets stacked lines. Those keep three
    // rows even without a best bonus, leaving the third blank.
    if (place.width() >= 4 * place.height()) return PaintLineSign(ScoreLine(values), place);
    return PaintLinesSign(ScoreLines(values), 3, place);
}

void ScoreDisplay::Draw(const ScoreValues& values, QSize surface) {
    const QRect place = ScorePlace(surface);
    if (place.isEmpty()) return;
    // An empty painted_ differs from any values, so the first Draw, and the first after Release,
    // paints and uploads.
    if (painted_ != values || overlay_.size() != place.size()) {
        overlay_.Upload(PaintScore(values, place.size()));
        painted_ = values;
        ++picturesMade_;
    }
    // Laid out in the whole surface, which may reach beyond the board's
    // viewport (full screen); the viewport is put back afterwards.
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, surface.width(), surface.height());
    overlay_.DrawAt(place.topLeft());
    glPopAttrib();
}

void ScoreDisplay::Release() {
    overlay_.Release();
    painted_.reset();
}

}  // namespace kuvaro
