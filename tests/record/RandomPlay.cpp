/*
 * Plays the game on a fake platform with input drawn from a seed, and cuts the run into the games
 * recorded on the way. The random player calls the game, the game reports to its recorder, and the
 * platform keeps each painted frame in one list for the whole run. The recorder holds two places
 * in that list, the start and the end of the current game, and copies the frames between them when
 * a record is handed over. Both places have to be noted before a call is passed on to the
 * underlying recorder, which may start or finish a game within it.
 */
#include "RandomPlay.h"

#include <random>
#include <string>

#include "game/Game.h"
#include "game/Keys.h"
#include "game/record/LiveRecorder.h"

namespace kuvaro {
namespace {

// The fake platform, keeping every frame the rules asked for.
class FilmingPlatform : public FakePlatform {
public:
    // The recorder keeps indexes into this list, so frames may be added at the end but not removed
    // during a run.
    std::vector<FramePicture> frames;
    void FormPaint_(const FramePicture& picture) override {
        FakePlatform::FormPaint_(picture);
        frames.push_back(picture);
    }
};

// The live recorder, noting which frames belong to the game it records.
class FilmingRecorder : public LiveRecorder {
public:
    // The handlers go to the base before this class's own members are made. The last one reads
    // firstFrame_ and lastFrame_, so it must not be called until construction is over. The date is
    // fixed, so that it does not vary from run to run.
    FilmingRecorder(FilmingPlatform& platform, std::vector<FilmedGame>& games)
        : LiveRecorder([&platform] { return platform.now(); },
                       [] { return int64_t{1'800'000'000}; },
                       [this, &platform, &games](GameRecord&& record) {
                           // The frames run from firstFrame_ up to but not including lastFrame_:
                           // 10 and 25 give the 15 frames 10 to 24. They are copied, as the
                           // platform's list goes on growing for the next game.
                           games.push_back({std::move(record),
                                            {platform.frames.begin() + firstFrame_,
                                             platform.frames.begin() + lastFrame_}});
                       }),
          platform_(platform) {}

    void keyDown(const Game& game, uint16_t key, bool control, bool autoRepeat) override {
        // Noted before the call goes on: were a game to begin within it, recording() would be true
        // afterwards and the start would stay at an older frame.
        noteStart();
        LiveRecorder::keyDown(game, key, control, autoRepeat);
    }
    void tick(const Game& game, GameTimer timer) override {
        noteStart();
        LiveRecorder::tick(game, timer);
    }
    void menuCommand(const Game& game, MenuCommand command) override {
        noteStart();
        LiveRecorder::menuCommand(game, command);
    }
    void applicationInactive(const Game& game) override {
        noteStart();
        LiveRecorder::applicationInactive(game);
    }
    void gameClosed(const Game& game, GameEnd end) override {
        // Set first, because the handler that cuts the frames out reads it when the base hands the
        // record over.
        lastFrame_ = platform_.frames.size();
        LiveRecorder::gameClosed(game, end);
    }
    void closeUnfinished(const Game& game) {
        lastFrame_ = platform_.frames.size();
        LiveRecorder::closeUnfinished(game);
    }

private:
    void noteStart() {
        // Follows the end of the list while nothing is recorded and stands still once a game is.
        if (!recording()) firstFrame_ = platform_.frames.size();
    }

    FilmingPlatform& platform_;
    std::size_t firstFrame_ = 0;
    std::size_t lastFrame_ = 0;
};

// A player pressing at random: arrows and Space most of all, through the
// window's key path with a key of the player's own, a pad, the balls, the
// pause, the choices, losing focus, and waiting.
class RandomPlayer {
public:
    RandomPlayer(Game& game, FilmingPlatform& platform, uint32_t seed)
        : game_(game), platform_(platform), random_(seed) {
        PlayerChoices choices;
        // act() sends these very strokes, W and Ctrl+K, so a change here needs the same change
        // there.
        choices.Keys[indexOf(PlayerAction::ShiftUp)] = "W";
        choices.Keys[indexOf(PlayerAction::Turn)] = "Ctrl+K";
        game_.SetChoices(choices);
        // The handlers hold this object, so it must live as long as the game may open a dialog.
        platform_.onMessage = [this] { waitInDialog(); };
        platform_.onNameDialog = [this] { answerName(); };
        platform_.onResultsDialog = [this] {
            waitInDialog();
            game_.state().PendingRecordName.clear();
        };
        platform_.onAboutDialog = [this] { waitInDialog(); };
        platform_.onHowToPlay = [this] { waitInDialog(); };
        platform_.onPreferences = [this] {
            game_.PreferencesKeyDown({VK_F11, false, "F11"}, false);
            waitInDialog();
        };
    }

    // Whether the program goes on (the exit ball ends it).
    bool act() {
        // One draw from 0 to 99, and each bound is the sum of the shares before it: below 30 is an
        // arrow or Space, 30 to 34 is W, five in a hundred. The last branch, 53 to 99, lets time
        // pass in 47 of a hundred. A new action has to shift the bounds after it.
        const int roll = pick(100);
        if (roll < 30)
            press(ArrowOrSpace());
        else if (roll < 35)
            game_.PlayerKeyDown({'W', false, "W"}, pick(4) == 0);
        else if (roll < 38)
            game_.PlayerKeyDown({'K', true, "Ctrl+K"}, false);
        else if (roll < 43)
            padPress();
        else if (roll < 45)
            press({VK_P, false, "P"});
        else if (roll < 46)
            press({VK_F11, false, "F11"});
        else if (roll < 47)
            press({VK_ESCAPE, false, "Esc"});
        else if (roll < 48)
            press({VK_H, false, "H"});
        else if (roll < 49)
            press({VK_OEM_COMMA, true, "Ctrl+,"});
        else if (roll < 50)
            press({VK_M, false, "M"});
        else if (roll < 51)
            game_.ApplicationInactive();
        else if (roll < 53)
            pressBall();
        else
            platform_.advance(pick(700));
        return !platform_.mainWindowClosed();
    }

private:
    KeyStroke ArrowOrSpace() {
        static constexpr uint16_t Keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE};
        return {Keys[pick(5)], false, ""};
    }
    void press(const KeyStroke& stroke) { game_.PlayerKeyDown(stroke, pick(6) == 0); }
    void padPress() {
        static constexpr PadControl Controls[] = {PadControl::DPadLeft, PadControl::DPadRight,
                                                  PadControl::DPadUp, PadControl::A};
        // Drawn once and kept, so that the control let go is the one that was pressed, with time
        // passing in between.
        const PadControl control = Controls[pick(4)];
        game_.gamepad().controlDown(1, control);
        platform_.advance(pick(600));
        game_.gamepad().controlUp(1, control);
    }
    void pressBall() {
        // New game and demo often, About now and then, exit rarely.
        const int roll = pick(40);
        // Of 40 draws one goes to the first point, nine to the second, fifteen to the third, eight
        // to the fourth and seven to the point (5, 5) between them.
        if (roll == 0) return press(MenuAt(13, -5));
        if (roll < 10) return press(MenuAt(-2, -5));
        if (roll < 25) return press(MenuAt(13, 11));
        if (roll < 33) return press(MenuAt(-2, 11));
        press(MenuAt(5, 5));
    }
    // A type apart from KeyStroke, so that the argument decides which press() is called.
    struct Ball {
        int32_t x, y;
    };
    static Ball MenuAt(int32_t x, int32_t y) { return {x, y}; }
    void press(Ball ball) {
        // RunMenuCommand takes no arguments; the point has to be in the state before it runs.
        game_.state().PickX = ball.x;
        game_.state().PickY = ball.y;
        game_.RunMenuCommand();
    }
    // Runs inside the dialog's handler, so the clock moves on before the game gets control back.
    void waitInDialog() { platform_.advance(pick(3000)); }
    void answerName() {
        waitInDialog();
        // One time in three the dialog closes with no name given.
        if (pick(3) == 0) return;
        GameState& state = game_.state();
        state.PlayerName = "Player " + std::to_string(pick(10));
        state.PendingRecordName = state.PlayerName;
        state.PendingRecordBonus = state.Bonus;
        state.PendingRecordSeconds = state.GameSeconds;
    }
    // Gives 0 to n - 1, so n must be at least 1. The standard fixes the numbers of mt19937 but not
    // how the distribution uses them, so a seed may play differently with another standard
    // library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    Game& game_;
    FilmingPlatform& platform_;
    std::mt19937 random_;
};

}  // namespace

// One seed feeds both the platform's chance and the player's, so a run can be repeated. The games
// are declared before the recorder, which holds a reference to them.
std::vector<FilmedGame> PlayAtRandom(uint32_t seed, int actions) {
    FilmingPlatform platform;
    platform.seedRandom(seed);
    Game game(platform);
    platform.attach(game);
    std::vector<FilmedGame> games;
    FilmingRecorder recorder(platform, games);
    platform.startTimer(GameTimer::Timer1);
    platform.startTimer(GameTimer::TimerSec);
    game.StartFirstGame();
    // Set after the first game has started, so the recorder is not told of that start.
    game.setRecorder(&recorder);
    RandomPlayer player(game, platform, seed);
    // Ends early when the main window has closed; all the work is in the condition.
    for (int i = 0; i < actions && player.act(); ++i) {
    }
    // The game still running is handed over here, which has to come before the games are returned.
    recorder.closeUnfinished(game);
    return games;
}

}  // namespace kuvaro
