#pragma once

#include <cstdint>
#include <optional>

#include <QString>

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

// The score laid over the top of the frame, above the board, on the player's
// request. Its picture is painted again only when a value or the viewport's
// size changes, so a frame with it costs one textured quad more.
class ScoreDisplay {
public:
    void Draw(const ScoreValues& values);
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
