// The real program and its choices file under hostile conditions, one case a
// row, as root or as the unprivileged user nobody, on the test's X display:
// the game starts, pauses (P), shows the score (S), and ends (Ctrl+Q). Whatever
// stands in the way of the file, S acts at once (the score shows on the
// screen within a few seconds: a window held inside a save never shows it),
// the game ends at once, it says at most one line about its choices, and the
// files afterwards hold what the case says: a stale lock of an older game
// holds nothing, a file far too large is left as it is, a link planted by
// another user never leads the game into someone else's file, a home that
// is missing or a relative XDG_CONFIG_HOME keeps nothing in the wrong place,
// and the leftover of a save killed before its rename is cleaned up. The
// installed game (its pictures in share/kuvaro) keeps its results in the
// player's data folder, and makes nothing where another user's link leads,
// nor a home that is not there.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>

#include "../results/OtherUser.h"
#include "../results/ScratchFiles.h"
#include "GameProcess.h"
#include "results/FileDescriptor.h"
#include "view/OverlayPlaces.h"

namespace kuvaro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Player { Root, Nobody };
// The game as built, its pictures and results beside it, or as installed.
enum class Layout { Build, Installed };

const std::string kChoices = "home/.config/kuvaro/kuvaro.conf";
const std::string kOldText = "; mine\n[sound]\nvolume=35\n";
const std::string kWithScore = kOldText + "\n[display]\nscore=true\n";
// The very first start lays the file down with every choice as it stands;
// S then shows the score.
const std::string kFirstStartThenS =
    "[display]\nguide=false\nhigh-contrast-marker=false\nlanguage=\nscore=true\n\n[input]\ngamepad="
    "true\n\n"
    "[keys]\nfull-screen=\nguide=\nhow-to-play=\npause=\nscore=\nshift-down=\nshift-left=\n"
    "shift-right=\nshift-up=\nsound=\nturn=\n\n"
    "[sound]\non=true\nvolume=60\n";

// A scratch root with a copy of the game, the player's home and working
// folder, and the environment the game gets.
class Scene {
public:
    explicit Scene(Player player, Layout layout) : player_(player), layout_(layout) {
        std::string pattern = (fs::temp_directory_path() / "kuvaro-choices-run-XXXXXX").native();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
        root_ = pattern + "/";
        fs::permissions(root_, fs::perms(0755));
        copyTheGame();
        for (const char* folder : {"home", "home/work", "runtime"})
            makeFolder(folder);
        fs::permissions(path("runtime"), fs::perms(0700));
        set("HOME", path("home"));
        set("XDG_RUNTIME_DIR", path("runtime"));
        // No audio server: the game plays on in silence, and says so once.
        set("PULSE_SERVER", "unix:" + path("no-audio-server"));
        set("PATH", "/usr/bin:/bin");
        set("LANG", "C.UTF-8");
    }
    ~Scene() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string path(const std::string& below) const { return root_ + below; }
    void set(const std::string& name, const std::string& value) { environment_[name] = value; }
    void unset(const std::string& name) { environment_.erase(name); }

    // A folder of the player's.
    void makeFolder(const std::string& below, mode_t mode = 0755) {
        fs::create_directories(path(below));
        fs::permissions(path(below), fs::perms(mode));
        ownByPlayer(below);
    }
    void write(const std::string& below, std::string_view bytes) {
        std::ofstream(path(below), std::ios::binary).write(bytes.data(), bytes.size());
        ownByPlayer(below);
    }
    std::string read(const std::string& below) const {
        std::ifstream in(path(below), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void ownByPlayer(const std::string& below) const {
        if (player_ == Player::Nobody) ownBy(below, Player::Nobody);
    }
    void ownBy(const std::string& below, Player owner) const {
        const auto nobody = Nobody();
        const uid_t uid = owner == Player::Nobody ? nobody->uid : 0;
        const gid_t gid = owner == Player::Nobody ? nobody->gid : 0;
        if (::lchown(path(below).c_str(), uid, gid) != 0) throw std::runtime_error("lchown");
    }

    // Another copy of the game saving just now: it holds the folder's lock.
    void lockFolder(const std::string& below) {
        lock_ = FileDescriptor(::open(path(below).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ::flock(lock_.get(), LOCK_EX);
    }
    void unlockFolder() { lock_.reset(); }

    GameLaunch launch(std::vector<std::string> tracer = {}) const {
        const std::string program =
            path(layout_ == Layout::Installed ? "game/bin/kuvaro" : "game/kuvaro");
        GameLaunch launch{program,        player_ == Player::Nobody, {}, path("home/work"),
                          path("stderr"), std::move(tracer)};
        for (const auto& [name, value] : environment_)
            launch.environment.push_back(name + "=" + value);
        return launch;
    }
    // What the game said on stderr, but for the line about its sound.
    std::vector<std::string> linesSaid() const {
        std::vector<std::string> lines;
        std::istringstream said(read("stderr"));
        for (std::string line; std::getline(said, line);) {
            if (line.find("no audio output") == std::string::npos) lines.push_back(line);
        }
        return lines;
    }

private:
    // Where nobody may read it: the build may lie in a folder others cannot enter.
    // Installed, the program is in bin/, its pictures in share/kuvaro/ and its
    // sound module in lib/kuvaro/; there is no results file beside it.
    void copyTheGame() {
        const bool installed = layout_ == Layout::Installed;
        for (const char* folder : {"game", "game/bin", "game/share/kuvaro", "game/lib/kuvaro"}) {
            fs::create_directories(path(folder));
            fs::permissions(path(folder), fs::perms(0755));
        }
        fs::copy_file(KUVARO_PROGRAM, path(installed ? "game/bin/kuvaro" : "game/kuvaro"));
        copyFromTheBuild(QStringLiteral(KUVARO_PICTURE_NAMES).split(','),
                         installed ? "game/share/kuvaro/" : "game/");
        copyFromTheBuild({QStringLiteral(KUVARO_SOUND_MODULE_NAME)},
                         installed ? "game/lib/kuvaro/" : "game/");
        if (!installed) copyFromTheBuild({QStringLiteral("stat.txt")}, "game/");
    }
    void copyFromTheBuild(const QStringList& names, const std::string& to) {
        for (const QString& name : names) {
            const std::string from = std::string(KUVARO_RUNTIME_DIR) + "/" + name.toStdString();
            if (fs::exists(from)) fs::copy_file(from, path(to + name.toStdString()));
        }
    }

    Player player_;
    Layout layout_;
    std::string root_;
    std::map<std::string, std::string> environment_;
    FileDescriptor lock_;
};

std::vector<std::string> LeftoversIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().native().rfind("kuvaro.conf.tmp-", 0) == 0) {
            found.push_back(entry.path().native());
        }
    }
    return found;
}

// Whether the score shows: most of its place differs from the frame before.
bool ScoreShownOver(const QImage& before, const QImage& now) {
    if (before.isNull() || now.size() != before.size()) return false;
    const QRect place = ScorePlace(now.size());
    int changed = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            changed += now.pixel(x, y) != before.pixel(x, y);
    }
    return changed > place.width() * place.height() / 4;
}

struct ProgramCase {
    const char* label;
    Player player;
    void (*arrange)(Scene& scene);
    const char* line;  // part of the one line said about the choices; nullptr: none
    void (*check)(const Scene& scene, const GameProcess& game);
    void (*midway)(Scene& scene, GameProcess& game) = nullptr;  // after S, before the end
    Layout layout = Layout::Build;
    // The first load of the results file fails ("File not found", "File
    // access denied"): its box shows before the main window, and OK closes it.
    bool boxAtStart = false;
};

void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.label;
}

class ChoicesProgramTest : public ::testing::TestWithParam<ProgramCase> {};

QString XdotoolSays(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(5000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

// The boxes the game shows before its main window: captioned after the
// program file, "kuvaro", where the main window is "Kuvaro".
QStringList BoxesShown() {
    QStringList boxes;
    for (const QString& window : XdotoolSays({"search", "--onlyvisible", "--name", "kuvaro"})
                                     .split('\n', Qt::SkipEmptyParts)) {
        if (XdotoolSays({"getwindowname", window}) == QLatin1String("kuvaro")) boxes << window;
    }
    return boxes;
}

// Waits for the box at the start and closes it with Enter; whether it went.
bool CloseTheBoxAtStart(std::chrono::milliseconds within) {
    bool seen = false;
    for (const auto giveUp = std::chrono::steady_clock::now() + within;
         std::chrono::steady_clock::now() < giveUp; QThread::msleep(200)) {
        const QStringList boxes = BoxesShown();
        if (boxes.isEmpty() && seen) return true;
        for (const QString& box : boxes) {
            seen = true;
            XdotoolSays({"windowfocus", "--sync", box});
            XdotoolSays({"key", "Return"});
        }
    }
    return false;
}

TEST_P(ChoicesProgramTest, SActsAtOnceAndTheFilesHoldWhatTheyShould) {
    const ProgramCase& c = GetParam();
    if (c.player == Player::Nobody && (::geteuid() != 0 || !Nobody())) {
        GTEST_SKIP() << "needs root and a nobody";
    }
    Scene scene(c.player, c.layout);
    ASSERT_NO_FATAL_FAILURE(c.arrange(scene));
    GameProcess game(scene.launch());
    if (c.boxAtStart) {
        ASSERT_TRUE(CloseTheBoxAtStart(20s)) << "no box at the start\n" << scene.read("stderr");
    }
    ASSERT_TRUE(game.waitForMainWindow(20s)) << scene.read("stderr");
    game.press("p");
    QThread::msleep(300);
    const QImage paused = game.grab();

    game.press("s");
    bool shown = false;
    for (const auto giveUp = std::chrono::steady_clock::now() + 5s;
         !shown && std::chrono::steady_clock::now() < giveUp; QThread::msleep(20)) {
        shown = ScoreShownOver(paused, game.grab());
    }
    EXPECT_TRUE(shown) << "S did not show the score within 5 s: the window is held";
    if (c.midway) c.midway(scene, game);
    game.press("ctrl+q");
    EXPECT_TRUE(game.waitForEnd(5s)) << "Ctrl+Q did not end the game within 5 s";

    const std::vector<std::string> lines = scene.linesSaid();
    if (c.line) {
        ASSERT_EQ(lines.size(), 1u) << scene.read("stderr");
        EXPECT_NE(lines.front().find(c.line), std::string::npos) << lines.front();
    } else {
        EXPECT_TRUE(lines.empty()) << scene.read("stderr");
    }
    c.check(scene, game);
}

// A root-owned file, only root may read it: what a planted link aims at.
void WriteRootsOwn(Scene& scene) {
    scene.write("roots-own", "root's own\n");
    scene.ownBy("roots-own", Player::Root);
    fs::permissions(scene.path("roots-own"), fs::perms(0600));
}

void ExpectRootsOwnUntouched(const Scene& scene) {
    EXPECT_EQ(scene.read("roots-own"), "root's own\n");
}

// A folder of root's that only root may write: what a planted link aims at.
void MakeRootsFolder(Scene& scene) {
    scene.makeFolder("roots");
    scene.ownBy("roots", Player::Root);
}

// The home and the folders given, as another user (nobody) has them.
void MakeTheirFolders(Scene& scene, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
        scene.makeFolder(folder);
        scene.ownBy(folder, Player::Nobody);
    }
}

void PlantTheirLink(Scene& scene, const std::string& below, const std::string& to) {
    fs::create_symlink(scene.path(to), scene.path(below));
    scene.ownBy(below, Player::Nobody);
}

// Nothing made where the link led, and no choices folder in their home.
void ExpectRootsFolderAndTheirHomeUntouched(const Scene& scene, const GameProcess&) {
    EXPECT_TRUE(fs::is_empty(scene.path("roots")));
    EXPECT_FALSE(fs::exists(scene.path("home/.config")));
}

// A choices file of exactly the largest size the game reads.
std::string ChoicesOf64KiB() {
    std::string text = kOldText + std::string((64 << 10) - kOldText.size() - 1, ';');
    return text + "\n";
}

// The first run saves under strace, which kills the program as it renames
// its new file over the old: the new file stays behind. The save is the one
// rename the game makes.
void LeaveALeftover(Scene& scene) {
    GameProcess killed(scene.launch({"strace", "-f", "-qq", "-o", "/dev/null", "-e",
                                     "trace=rename,renameat,renameat2", "-e",
                                     "inject=rename,renameat,renameat2:signal=KILL"}));
    ASSERT_TRUE(killed.waitForMainWindow(30s)) << scene.read("stderr");
    killed.press("s");
    ASSERT_TRUE(killed.waitForEnd(10s)) << "the save was not killed";
    const std::vector<std::string> leftovers = LeftoversIn(scene.path("home/.config/kuvaro"));
    ASSERT_EQ(leftovers.size(), 1u);
    MakeOld(leftovers.front());
    ASSERT_EQ(scene.read(kChoices), kOldText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoicesProgramTest,
    ::testing::Values(
        ProgramCase{"FirstStart", Player::Nobody, [](Scene&) {}, nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), kFirstStartThenS);
                        EXPECT_EQ(fs::status(scene.path("home/.config/kuvaro")).permissions(),
                                  fs::perms(0700));
                    }},
        ProgramCase{"StaleLockOfAnOlderGameOnAnotherHost", Player::Root,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write(kChoices, kOldText);
                        scene.write(kChoices + ".lock", "4242\nkuvaro\nanother-machine\n");
                    },
                    nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), kWithScore);
                        EXPECT_EQ(scene.read(kChoices + ".lock"),
                                  "4242\nkuvaro\nanother-machine\n");
                    }},
        ProgramCase{"StaleLockThatCannotBeRemoved", Player::Nobody,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write(kChoices, kOldText);
                        scene.makeFolder(kChoices + ".lock");
                        scene.write(kChoices + ".lock/inside", "");
                    },
                    nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), kWithScore);
                    }},
        ProgramCase{"AnotherCopySavingMeanwhile", Player::Nobody,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write(kChoices, kOldText);
                        scene.lockFolder("home/.config/kuvaro");
                    },
                    "another copy of the game was saving your choices",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(
                            scene.read(kChoices),
                            "; mine\n[sound]\nvolume=35\non=false\n\n[display]\nscore=true\n");
                    },
                    [](Scene& scene, GameProcess& game) {
                        // The line comes once the save has waited for the lock.
                        for (int wait = 0; wait < 100 && scene.linesSaid().empty(); ++wait)
                            QThread::msleep(20);
                        EXPECT_EQ(scene.read(kChoices), kOldText) << "saved through the lock";
                        scene.unlockFolder();
                        game.press("m");  // the next change saves both
                    }},
        ProgramCase{"FileOf100MB", Player::Root,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        // A hundred megabytes of values no game wrote.
                        std::ofstream file(scene.path(kChoices), std::ios::binary);
                        file << "[sound]\non=false\n[junk]\n";
                        const std::string value(90, 'x');
                        for (int line = 0; file.tellp() < (100 << 20); ++line)
                            file << "key" << line << '=' << value << '\n';
                        file.close();
                        MakeOld(scene.path(kChoices));
                    },
                    "is over 64 KiB",
                    [](const Scene& scene, const GameProcess& game) {
                        struct stat status {};
                        ASSERT_EQ(::stat(scene.path(kChoices).c_str(), &status), 0);
                        EXPECT_GE(status.st_size, 100 << 20) << "left as it is";
                        EXPECT_LT(status.st_mtime, ::time(nullptr) - 300) << "left as it is";
                        EXPECT_LT(game.peakKilobytes(), 200 << 10) << "never read";
                    }},
        ProgramCase{"DotfileManagersLink", Player::Nobody,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.makeFolder("home/dotfiles");
                        scene.write("home/dotfiles/kuvaro.conf", kOldText);
                        fs::create_symlink("../../dotfiles/kuvaro.conf", scene.path(kChoices));
                        scene.ownByPlayer(kChoices);
                    },
                    nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read("home/dotfiles/kuvaro.conf"), kWithScore);
                        EXPECT_EQ(fs::read_symlink(scene.path(kChoices)),
                                  "../../dotfiles/kuvaro.conf");
                    }},
        ProgramCase{"RootWithAnotherUsersHomeAndALinkPlantedThere", Player::Root,
                    [](Scene& scene) {
                        WriteRootsOwn(scene);
                        scene.makeFolder("home/.config/kuvaro");
                        fs::create_symlink(scene.path("roots-own"), scene.path(kChoices));
                        for (const char* below : {"home", "home/.config", "home/.config/kuvaro",
                                                  "home/.config/kuvaro/kuvaro.conf"})
                            scene.ownBy(below, Player::Nobody);
                    },
                    "another user may change",
                    [](const Scene& scene, const GameProcess&) {
                        ExpectRootsOwnUntouched(scene);
                        EXPECT_TRUE(fs::is_symlink(scene.path(kChoices)));
                    }},
        ProgramCase{
            "RootWithAnotherUsersConfigHomeAndALinkPlantedThere", Player::Root,
            [](Scene& scene) {
                WriteRootsOwn(scene);
                scene.makeFolder("theirs/kuvaro");
                fs::create_symlink(scene.path("roots-own"),
                                   scene.path("theirs/kuvaro/kuvaro.conf"));
                for (const char* below : {"theirs", "theirs/kuvaro", "theirs/kuvaro/kuvaro.conf"})
                    scene.ownBy(below, Player::Nobody);
                scene.set("XDG_CONFIG_HOME", scene.path("theirs"));
            },
            "another user may change",
            [](const Scene& scene, const GameProcess&) {
                ExpectRootsOwnUntouched(scene);
                EXPECT_FALSE(fs::exists(scene.path("home/.config")));
            }},
        ProgramCase{"LinkOfTheRootsOwnFolderToAnotherUsersFile", Player::Root,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write("theirs.conf", kOldText);
                        scene.ownBy("theirs.conf", Player::Nobody);
                        fs::create_symlink(scene.path("theirs.conf"), scene.path(kChoices));
                    },
                    "is a link of another user's or to another user's file",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read("theirs.conf"), kOldText);
                    }},
        ProgramCase{"FolderOthersMayWrite", Player::Nobody,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro", 0777);
                        scene.write(kChoices, kOldText);
                    },
                    "another user may change",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), kOldText);
                    }},
        ProgramCase{"HomeUnset", Player::Nobody,
                    [](Scene& scene) {
                        scene.unset("HOME");
                        ASSERT_FALSE(fs::exists("/.config/kuvaro"));
                        ASSERT_FALSE(fs::is_directory(::getpwnam("nobody")->pw_dir))
                            << "nobody's home stands here";
                    },
                    "there is no home folder",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_FALSE(fs::exists("/.config/kuvaro"));
                        EXPECT_TRUE(fs::is_empty(scene.path("home/work")));
                    }},
        ProgramCase{"RelativeConfigHome", Player::Nobody,
                    [](Scene& scene) { scene.set("XDG_CONFIG_HOME", "config"); }, nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_TRUE(fs::is_empty(scene.path("home/work")));
                        EXPECT_EQ(scene.read(kChoices), kFirstStartThenS);
                    }},
        ProgramCase{"FileOfExactly64KiB", Player::Root,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write(kChoices, ChoicesOf64KiB());
                    },
                    "saving them would take",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), ChoicesOf64KiB()) << "left as it is";
                    }},
        // A home made after the start, as the audio server's library may make
        // it, is not the player's: no choice is kept there.
        ProgramCase{"HomeMadeAfterTheStart", Player::Root,
                    [](Scene& scene) { scene.set("HOME", scene.path("gone/home")); },
                    "there is no home folder",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_TRUE(fs::is_empty(scene.path("gone/home")));
                    },
                    [](Scene& scene, GameProcess& game) {
                        fs::create_directories(scene.path("gone/home"));
                        game.press("m");
                        QThread::msleep(300);
                    }},
        ProgramCase{"InstalledWithAHomeThatIsNotThere", Player::Root,
                    [](Scene& scene) { scene.set("HOME", scene.path("gone/home")); },
                    "there is no home folder",
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_FALSE(fs::exists(scene.path("gone")));
                    },
                    nullptr, Layout::Installed, true},
        ProgramCase{"InstalledForRootWithAnotherUsersLinkOfTheDataFolder", Player::Root,
                    [](Scene& scene) {
                        MakeRootsFolder(scene);
                        MakeTheirFolders(scene, {"home", "home/.local", "home/.local/share"});
                        PlantTheirLink(scene, "home/.local/share/kuvaro", "roots");
                    },
                    "another user may change", ExpectRootsFolderAndTheirHomeUntouched, nullptr,
                    Layout::Installed, true},
        ProgramCase{"InstalledForRootWithAnotherUsersLinkOfTheShareFolder", Player::Root,
                    [](Scene& scene) {
                        MakeRootsFolder(scene);
                        MakeTheirFolders(scene, {"home", "home/.local"});
                        PlantTheirLink(scene, "home/.local/share", "roots");
                    },
                    "another user may change", ExpectRootsFolderAndTheirHomeUntouched, nullptr,
                    Layout::Installed, true},
        ProgramCase{"LeftoverOfASaveKilledBeforeItsRename", Player::Root,
                    [](Scene& scene) {
                        scene.makeFolder("home/.config/kuvaro");
                        scene.write(kChoices, kOldText);
                        LeaveALeftover(scene);
                    },
                    nullptr,
                    [](const Scene& scene, const GameProcess&) {
                        EXPECT_EQ(scene.read(kChoices), kWithScore);
                        EXPECT_TRUE(LeftoversIn(scene.path("home/.config/kuvaro")).empty());
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kuvaro
