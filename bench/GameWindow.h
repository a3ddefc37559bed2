#pragma once

namespace kuvaro {

class TfrmGL;

// Shows the main window and waits until it has presented a square frame and
// settled; throws when it does not.
void showAndSettle(TfrmGL& window);

// Stops the figure's step, the game clock and the demo script, so that only
// what the benchmark does changes the game.
void stopGameTimers(TfrmGL& window);

}  // namespace kuvaro
