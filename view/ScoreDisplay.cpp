#include "view/ScoreDisplay.h"

#include "game/GameTime.h"
#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {

QString ScoreLine(const ScoreValues& values) {
    QString line = QStringLiteral("Bonus %1   Time %2")
                       .arg(values.Bonus)
                       .arg(QString::fromStdString(GameTimeText(values.GameSeconds)));
    if (values.BestBonus) line += QStringLiteral("   Best %1").arg(*values.BestBonus);
    return line;
}

void ScoreDisplay::Draw(const ScoreValues& values) {
    const QRect place = ScorePlace(ViewportSize());
    if (place.isEmpty()) return;
    if (painted_ != values || overlay_.size() != place.size()) {
        overlay_.Upload(PaintLineSign(ScoreLine(values), place.size()));
        painted_ = values;
        ++picturesMade_;
    }
    overlay_.DrawAt(place.topLeft());
}

void ScoreDisplay::Release() {
    overlay_.Release();
    painted_.reset();
}

}  // namespace kuvaro
