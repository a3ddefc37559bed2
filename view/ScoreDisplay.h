#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "view/Overlay.h"

namespace kuvaro {

// What the score display tells: the bonus and the time of the game on screen,
// and the best bonus of the results table when one is known.
struct ScoreValues {
    int32_t Bonus = 0;
    int32_t GameSeconds = 0;
    std::optional<int32_t> BestBonus;
    bool operator==(const ScoreValues&) const = default;
};

// "Bonus 12   Time 3:07   Best 40".
QString ScoreLine(const ScoreValues& values);
// The same as lines of their own: "Bonus 12", "Time 3:07", "Best 40".
QStringList ScoreLines(const ScoreValues& values);

// The score's picture for its place: one line across a strip, or its lines
// one under the other in a place that is not much wider than high.
QImage PaintScore(const ScoreValues& values, QSize place);

// The score laid over the frame where it covers none of the board (see
// ScorePlace), on the player's request. Its picture is painted again only
// when a value or the place's size changes, so a frame with it costs one
// textured quad more.
class ScoreDisplay {
public:
    // surface: the size of the whole surface drawn on, in pixels; the board's
    // viewport may be a part of it (full screen).
    void Draw(const ScoreValues& values, QSize surface);
    // Frees the texture; needs the context current.
    void Release();

    // How many pictures of the score have been painted and uploaded.
    int64_t picturesMade() const { return picturesMade_; }

private:
    Overlay overlay_;
    std::optional<ScoreValues> painted_;
    int64_t picturesMade_ = 0;
};

}  // namespace kuvaro
