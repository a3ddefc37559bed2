#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "EventStream.h"
#include "GameRecord.h"
#include "GameTally.h"
#include "game/Game.h"

namespace kuvaro {

// Why a record does not play back. The text is the game's English, one line
// with no full stop.
struct ReplayFailure {
    std::string reason;
};

// Plays a record back through a fresh Game of its own: the game is set to
// the record's snapshot and fed the recorded calls in order, its random
// draws and the window's full-screen answers given back as recorded, its
// modal dialogs answered as they were (the events the window's nested loop
// saw while one was open are fed inside it, and the name dialog takes the
// name given). Nothing is drawn: each redraw hands its FramePicture on.
//
// Whatever the record holds, the replay only ever calls the rules as the
// window could: a tick of a timer that is not running, an answer where the
// rules asked nothing, or a dialog that closes when another is open, stops
// it with a failure.
class Replay {
public:
    // The record is not copied: it must outlive the replay.
    explicit Replay(const GameRecord& record);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Each redraw's picture, as the live game handed it to its window.
    void onPicture(std::function<void(const FramePicture&)> picture) {
        picture_ = std::move(picture);
    }
    // Each sound the rules ask for (they ask only while the game's sound is
    // on: see Game::SetChoices).
    void onCue(std::function<void(Cue)> cue) { cue_ = std::move(cue); }

    Game& game();
    const Game& game() const;

    // Milliseconds from the start of the record to the next input, for a
    // replay paced as it was played; nothing at the end.
    std::optional<int64_t> nextInputAt();
    // Feeds the next input with everything that belongs to it. False once
    // the record is played out, or has failed.
    bool step();
    // Plays the rest of the record.
    void playToEnd();

    bool finished() const { return finished_; }
    // Whether the game has ended: what the rules do after belongs to the
    // next game.
    bool gameEnded() const;
    const std::optional<ReplayFailure>& failure() const { return failure_; }
    // The outcome the replay reached: once finished, the whole game's.
    GameOutcome outcome() const;
    // Milliseconds from the start of the record to the input fed last.
    int64_t elapsedMs() const { return elapsedMs_; }

private:
    class ReplayPlatform;
    class Tally;
    friend class ReplayPlatform;
    friend class Tally;

    bool peek(RecordedEvent& event);
    void consume() { peeked_ = false; }
    void feed(const RecordedEvent& event);
    void fail(std::string reason);
    // Inside a modal dialog: feeds the inputs the window's nested loop saw,
    // until the dialog closes.
    void runDialog(GameDialog dialog);
    int32_t answerDraw(int32_t n);
    bool answerFullScreen();

    std::unique_ptr<ReplayPlatform> platform_;
    std::unique_ptr<Tally> tally_;
    std::unique_ptr<Game> game_;
    EventReader events_;
    RecordedEvent next_;
    bool peeked_ = false;
    bool finished_ = false;
    int64_t elapsedMs_ = 0;
    int64_t eventsFed_ = 0;
    std::optional<ReplayFailure> failure_;
    std::function<void(const FramePicture&)> picture_;
    std::function<void(Cue)> cue_;
};

// A record played through to its end: the outcome it reaches, or why it
// cannot be played back or does not give the outcome it claims.
struct ReplayCheck {
    std::optional<GameOutcome> reproduced;
    std::optional<ReplayFailure> failure;
};
ReplayCheck CheckRecord(const GameRecord& record);

}  // namespace kuvaro
