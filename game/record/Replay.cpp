/*
 * Plays a record through the rules and sees whether they come to the outcome it claims. step()
 * takes one input from the events and feeds it to the game; while the game handles it, its calls
 * to the platform for draws, full screen and dialogs come back here and take the following events
 * as answers. The order of events must therefore match the order in which the rules ask, and the
 * first mismatch ends the replay. A tally attached as the game's recorder gathers the outcome,
 * which CheckRecord compares.
 */
#include "Replay.h"

#include <utility>

namespace kuvaro {

// The platform of the replayed game: timers are only flags (the replay
// feeds the ticks), the answers come from the record.
class Replay::ReplayPlatform : public Platform {
public:
    explicit ReplayPlatform(Replay& replay) : replay_(replay) {}

    void startTimer(GameTimer timer) override { running_[slot(timer)] = true; }
    void stopTimer(GameTimer timer) override { running_[slot(timer)] = false; }
    bool timerRunning(GameTimer timer) const override { return running_[slot(timer)]; }
    void FormPaint_(const FramePicture& picture) override {
        if (replay_.picture_) replay_.picture_(picture);
    }
    int32_t Random(int32_t n) override { return replay_.answerDraw(n); }
    void showMessage(const std::string&) override { replay_.runDialog(GameDialog::Message); }
    void showNameDialog() override { replay_.runDialog(GameDialog::Name); }
    void showResultsDialog() override { replay_.runDialog(GameDialog::Results); }
    void showAboutDialog() override { replay_.runDialog(GameDialog::About); }
    void showHowToPlay() override { replay_.runDialog(GameDialog::HowToPlay); }
    void showPreferences() override { replay_.runDialog(GameDialog::Preferences); }
    void closeMainWindow() override {}
    void playCue(Cue cue) override {
        if (replay_.cue_) replay_.cue_(cue);
    }
    void choicesChanged(const PlayerChoices&) override {}
    void showNotice(Notice) override {}
    void showFullScreen(bool) override {}
    bool isFullScreen() const override { return replay_.answerFullScreen(); }

private:
    static std::size_t slot(GameTimer timer) { return static_cast<std::size_t>(timer); }

    Replay& replay_;
    std::array<bool, GameTimerCount> running_{};
};

// The replayed game's recorder: it records nothing, and only keeps the
// outcome as the live recorder keeps it.
class Replay::Tally : public GameRecorder {
public:
    GameTally tally;

    void keyDown(const Game&, uint16_t, bool, bool) override {}
    void tick(const Game&, GameTimer) override {}
    void menuCommand(const Game&, MenuCommand) override {}
    void applicationInactive(const Game&) override {}
    void randomDrawn(int32_t) override {}
    void fullScreenAnswered(bool) override {}
    void dialogClosed(const Game& game, GameDialog dialog) override {
        if (dialog == GameDialog::Name) tally.nameAnswered(game);
    }
    void gameOver(const Game& game) override { tally.gameOver(game); }
    void gameClosed(const Game& game, GameEnd end) override { tally.close(game, end); }
    void gameBegins() override {}
    void ringCut() override {
        // The live recorder stops counting when its game closes, so counting on here would make
        // the outcomes differ.
        if (!tally.closed()) tally.ringCut();
    }
    void pileShifted() override {
        if (!tally.closed()) tally.pileShifted();
    }
    void figureSpawned() override {
        if (!tally.closed()) tally.figureSpawned();
    }
};

// The event reader keeps pointing into record.Events, so the record must outlive the replay and
// its events must not change. The game is built on the platform, which must exist first.
Replay::Replay(const GameRecord& record)
    : platform_(std::make_unique<ReplayPlatform>(*this)),
      tally_(std::make_unique<Tally>()),
      game_(std::make_unique<Game>(*platform_)),
      events_(record.Events.data(), record.Events.size()) {
    game_->restore(record.Start);
    for (std::size_t i = 0; i < RulesTimers.size(); ++i) {
        // TimersRunning[i] belongs to RulesTimers[i]. feed() refuses a tick of a timer that is not
        // marked as running.
        if (record.Start.TimersRunning[i]) platform_->startTimer(RulesTimers[i]);
    }
    // A replay is quiet unless its watcher turns the sound on.
    PlayerChoices quiet;
    quiet.SoundOn = false;
    game_->SetChoices(quiet);
    tally_->tally.begin();
    game_->setRecorder(tally_.get());
}

// Stands here because ReplayPlatform and Tally are complete types only in this file, and
// unique_ptr needs that to delete them.
Replay::~Replay() = default;

Game& Replay::game() {
    return *game_;
}

const Game& Replay::game() const {
    return *game_;
}

// Reads one event ahead and gives the same one again while peeked_ is set, so one caller can look
// at it and leave it to another. A plain end of the events gives false without a failure.
bool Replay::peek(RecordedEvent& event) {
    if (!peeked_) {
        if (!events_.next(next_)) {
            if (events_.failed()) fail("the record is damaged");
            return false;
        }
        peeked_ = true;
    }
    event = next_;
    return true;
}

std::optional<int64_t> Replay::nextInputAt() {
    RecordedEvent event;
    // An answer as the next event, or the end, gives no time. With 1000 ms elapsed and afterUnits
    // 31, the input is due at 1248 ms.
    if (finished_ || !peek(event) || !event.isInput()) return std::nullopt;
    return elapsedMs_ + event.afterUnits * RecordTimeUnitMs;
}

bool Replay::step() {
    if (finished_) return false;
    RecordedEvent event;
    if (!peek(event)) {
        finished_ = true;
        // Events that stop with the game still open are no failure: the game counts as unfinished,
        // as closeUnfinished() leaves it.
        if (!failure_ && !tally_->tally.closed()) tally_->tally.close(*game_, GameEnd::Unfinished);
        return false;
    }
    if (tally_->tally.closed()) {
        fail("the record goes on after its game ended");
        return false;
    }
    if (!event.isInput()) {
        fail("the record answers a question the rules did not ask");
        return false;
    }
    // Must come before feed(): the rules ask for draws and dialogs while the input runs, and
    // peek() must then show the event after it.
    consume();
    feed(event);
    return !finished_;
}

void Replay::playToEnd() {
    while (step()) {
    }
}

void Replay::feed(const RecordedEvent& event) {
    elapsedMs_ += event.afterUnits * RecordTimeUnitMs;
    ++eventsFed_;
    switch (event.kind) {
        case EventKind::Timer1Tick:
        case EventKind::TimerSecTick:
        case EventKind::TimerDemoSecTick: {
            const GameTimer timer = TimerOf(event.kind);
            if (!platform_->timerRunning(timer)) {
                fail("the record ticks a timer the rules had stopped");
                return;
            }
            if (timer == GameTimer::Timer1) game_->Timer1Timer();
            if (timer == GameTimer::TimerSec) game_->TimerSecTimer();
            if (timer == GameTimer::TimerDemoSec) game_->TimerDemoSecTimer();
            return;
        }
        case EventKind::Key:
            game_->MainWindowKeyDown(event.key, event.control, event.autoRepeat);
            return;
        case EventKind::Menu:
            game_->RunMenuCommand(event.command);
            return;
        case EventKind::Inactive:
            game_->ApplicationInactive();
            return;
        default:
            return;
    }
}

void Replay::fail(std::string reason) {
    // Keeps the first reason, as later failures may only follow from it. Setting finished_ makes
    // open dialogs return and later draws get 0.
    if (!failure_) failure_ = ReplayFailure{std::move(reason)};
    finished_ = true;
}

void Replay::runDialog(GameDialog dialog) {
    RecordedEvent event;
    while (!finished_) {
        // The program ended with the dialog open: the rules go on as they
        // did then, as far as they do without a call.
        if (!peek(event)) return;
        // Inputs recorded while the dialog was open, such as timer ticks, are fed from inside the
        // rules' own call. One that opens another dialog nests a second runDialog(), which takes
        // its own closing event first.
        if (event.isInput()) {
            consume();
            feed(event);
            continue;
        }
        if (event.kind != EventKind::DialogClosed || event.dialog != dialog) {
            fail("the record closes a dialog the rules did not open");
            return;
        }
        consume();
        elapsedMs_ += event.afterUnits * RecordTimeUnitMs;
        if (dialog == GameDialog::Name && event.named) {
            // As the name dialog takes a name.
            GameState& state = game_->state();
            state.PlayerName = event.name;
            state.PendingRecordName = event.name;
            // These are the values at closing, after any inputs fed above; NameGiven() counts the
            // name only if they equal the state's.
            state.PendingRecordBonus = state.Bonus;
            state.PendingRecordSeconds = state.GameSeconds;
        }
        return;
    }
}

int32_t Replay::answerDraw(int32_t n) {
    RecordedEvent event;
    // When the record has run out, the rules still get 0 so that the call under way can go on, and
    // no failure is set.
    if (finished_ || !peek(event)) return 0;
    // The value must lie in 0..n-1, so a recorded 7 is refused for n = 7. The reader gives no
    // negative draws, so only the upper bound is tested.
    if (event.kind != EventKind::Draw || event.value >= n) {
        fail("the rules draw a random number the record does not give");
        return 0;
    }
    consume();
    return event.value;
}

bool Replay::answerFullScreen() {
    RecordedEvent event;
    if (finished_ || !peek(event)) return false;
    if (event.kind != EventKind::FullScreen) {
        fail("the rules ask about full screen and the record does not answer");
        return false;
    }
    consume();
    return event.value != 0;
}

bool Replay::gameEnded() const {
    // Also true for a record that ran out, once step() has closed the tally as unfinished.
    return tally_->tally.closed();
}

GameOutcome Replay::outcome() const {
    return tally_->tally.outcome();
}

ReplayCheck CheckRecord(const GameRecord& record) {
    Replay replay(record);
    replay.playToEnd();
    if (replay.failure()) return {std::nullopt, replay.failure()};
    const GameOutcome reached = replay.outcome();
    // The whole outcome is compared, including the end, the name and the counts. On a mismatch
    // both the outcome reached and the failure are returned.
    if (reached != record.Outcome) {
        return {reached, ReplayFailure{"the record does not reproduce the score it claims"}};
    }
    return {reached, std::nullopt};
}

}  // namespace kuvaro
