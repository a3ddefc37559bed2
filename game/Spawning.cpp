// A new figure: a random shape from the next side of the cycle.
#include "Game.h"
#include "Shapes.h"

namespace kuvaro {

namespace {

// The platform promises 0..5; wrapping keeps a faulty draw inside the table.
const ShapeCells& shapeNumber(int32_t number) {
    return Shapes[static_cast<uint32_t>(number) % Shapes.size()];
}

}  // namespace

void Game::SpawnFigure() {
    // The demo places its own figures.
    if (state_.DemoMode) return;
    state_.StepCount = 0;
    if (recorder_) recorder_->figureSpawned();
    platform_.stopTimer(GameTimer::Timer1);
    state_.Figure.clear();
    for (const FigureCell& cell : shapeNumber(random(6)))
        state_.Figure.set(cell.i, cell.j, 1);

    ++state_.SpawnSide;
    if (state_.SpawnSide >= 0 && state_.SpawnSide < static_cast<int32_t>(SideStarts.size())) {
        const SideStart& side = SideStarts[state_.SpawnSide];
        state_.FigureDX = side.dx;
        state_.FigureDY = side.dy;
        state_.FigureX = side.x;
        state_.FigureY = side.y;
    } else {
        // The idle spawn: the new shape keeps the previous figure's place and
        // flight, and the cycle starts over.
        state_.SpawnSide = -1;
    }
    // Stopped above, so the first step comes one full period from now.
    platform_.startTimer(GameTimer::Timer1);
}

}  // namespace kuvaro
