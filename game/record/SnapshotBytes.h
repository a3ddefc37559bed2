#pragma once

#include "RecordBytes.h"
#include "game/GameSnapshot.h"

namespace kuvaro {

// A snapshot in a replay file: the numbers of the state, one byte of flags
// (demo, pause, the three timers running and held by the pause), then the
// cells of the board and of the figure that are not empty. The board's
// scratch copy, the pick values and the names are not the rules' to read and
// are left out.
void WriteSnapshot(ByteWriter& out, const GameSnapshot& snapshot);
// False when the bytes are no snapshot the game could have been in.
bool ReadSnapshot(ByteReader& in, GameSnapshot& snapshot);

}  // namespace kuvaro
