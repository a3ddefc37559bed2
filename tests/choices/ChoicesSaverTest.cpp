// The thread that saves the choices, with a save of the test's own that can
// be held back or made to fail: changes made while a save is under way go
// into one next save; what is not yet in the file still counts; a save that
// failed keeps its change for the next; the end waits for a save that hangs
// no longer than it was told.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "app/choices/ChoicesSaver.h"

namespace kuvaro {
namespace {

using namespace std::chrono_literals;

// Records every save; each waits while the gate is shut, and reports the
// outcome set.
class FakeSaves {
public:
    ChoicesSaver::Write write() {
        return [this](const std::string& path, const IniValues& values) {
            std::unique_lock lock(mutex_);
            saves_.push_back({path, values});
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            return outcome_;
        };
    }
    ChoicesSaver::Report report() {
        return [this](const ChoicesOutcome& outcome) {
            const std::lock_guard lock(mutex_);
            reports_.push_back(outcome.trouble);
        };
    }

    void shut() {
        set([this] { open_ = false; });
    }
    void open() {
        set([this] { open_ = true; });
    }
    void failWith(ChoicesTrouble trouble) {
        set([&] { outcome_.trouble = trouble; });
    }
    // Waits until count saves have begun.
    bool waitForSaves(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return saves_.size() >= count; });
    }
    std::vector<std::pair<std::string, IniValues>> saves() const {
        const std::lock_guard lock(mutex_);
        return saves_;
    }
    std::vector<ChoicesTrouble> reports() const {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    template <typename Change>
    void set(Change change) {
        const std::lock_guard lock(mutex_);
        change();
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    ChoicesOutcome outcome_;
    std::vector<std::pair<std::string, IniValues>> saves_;
    std::vector<ChoicesTrouble> reports_;
};

const std::string kPath = "/home/player/.config/kuvaro/kuvaro.conf";

class ChoicesSaverTest : public ::testing::Test {
protected:
    FakeSaves fake;
    ChoicesSaver saver{fake.write(), fake.report()};
};

TEST_F(ChoicesSaverTest, ChangesMadeDuringASaveGoIntoOneNextSave) {
    fake.shut();
    saver.Change(kPath, {{"sound/on", "false"}});
    ASSERT_TRUE(fake.waitForSaves(1));
    for (int volume = 0; volume <= 100; ++volume)
        saver.Change(kPath, {{"sound/volume", std::to_string(volume)}});
    saver.Change(kPath, {{"display/score", "true"}});
    EXPECT_EQ(
        saver.Pending(kPath),
        (IniValues{{"sound/on", "false"}, {"sound/volume", "100"}, {"display/score", "true"}}))
        << "what is not yet in the file still counts";

    fake.open();
    EXPECT_TRUE(saver.Finish(5s));
    const auto saves = fake.saves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].first, kPath);
    EXPECT_EQ(saves[1].second, (IniValues{{"sound/volume", "100"}, {"display/score", "true"}}));
    EXPECT_EQ(saver.Pending(kPath), IniValues{});
}

TEST_F(ChoicesSaverTest, AFailedSaveKeepsItsChangeUntilTheNextChange) {
    fake.failWith(ChoicesTrouble::Locked);
    saver.Change(kPath, {{"display/score", "true"}});
    EXPECT_FALSE(saver.Finish(5s));
    EXPECT_EQ(saver.Pending(kPath), (IniValues{{"display/score", "true"}}));
    const std::size_t tries = fake.saves().size();
    EXPECT_EQ(fake.reports().back(), ChoicesTrouble::Locked);

    fake.failWith(ChoicesTrouble::None);
    saver.Change(kPath, {{"sound/on", "false"}});
    EXPECT_TRUE(saver.Finish(5s));
    const auto saves = fake.saves();
    ASSERT_EQ(saves.size(), tries + 1) << "no save without a change or an end";
    EXPECT_EQ(saves.back().second, (IniValues{{"display/score", "true"}, {"sound/on", "false"}}));
    EXPECT_EQ(saver.Pending(kPath), IniValues{});
}

TEST_F(ChoicesSaverTest, TheEndTriesOnceMoreWhatFailed) {
    fake.failWith(ChoicesTrouble::Locked);
    saver.Change(kPath, {{"display/score", "true"}});
    ASSERT_FALSE(saver.Finish(5s));
    fake.failWith(ChoicesTrouble::None);
    EXPECT_TRUE(saver.Finish(5s));
    EXPECT_EQ(fake.saves().back().second, (IniValues{{"display/score", "true"}}));
}

TEST_F(ChoicesSaverTest, TheEndWaitsNoLongerThanItIsToldForASaveThatHangs) {
    fake.shut();
    saver.Change(kPath, {{"display/score", "true"}});
    ASSERT_TRUE(fake.waitForSaves(1));
    EXPECT_FALSE(saver.Finish(50ms));
    EXPECT_EQ(saver.Pending(kPath), (IniValues{{"display/score", "true"}}));
    fake.open();
    EXPECT_TRUE(saver.Finish(5s));
}

// The end comes while a save is under way: that save writes everything, and
// no second, empty save follows it (which would lay down an empty file where
// there was none).
TEST_F(ChoicesSaverTest, TheEndDuringASaveAddsNoEmptySave) {
    fake.shut();
    saver.Change(kPath, {{"display/score", "true"}});
    ASSERT_TRUE(fake.waitForSaves(1));
    std::future<bool> finished = std::async(std::launch::async, [&] { return saver.Finish(5s); });
    // Long enough for the end to have asked for its save; the save is held.
    std::this_thread::sleep_for(100ms);
    fake.open();
    EXPECT_TRUE(finished.get());
    ASSERT_EQ(fake.saves().size(), 1u);
    EXPECT_EQ(fake.saves().front().second, (IniValues{{"display/score", "true"}}));
}

TEST_F(ChoicesSaverTest, EachFileHasItsOwnChanges) {
    const std::string other = "/elsewhere/kuvaro/kuvaro.conf";
    fake.shut();
    saver.Change(kPath, {{"display/score", "true"}});
    saver.Change(other, {{"sound/on", "false"}});
    EXPECT_EQ(saver.Pending(kPath), (IniValues{{"display/score", "true"}}));
    EXPECT_EQ(saver.Pending(other), (IniValues{{"sound/on", "false"}}));
    fake.open();
    EXPECT_TRUE(saver.Finish(5s));
    std::map<std::string, IniValues> saved;
    for (const auto& [path, values] : fake.saves())
        saved[path] = values;
    EXPECT_EQ(saved[kPath], (IniValues{{"display/score", "true"}}));
    EXPECT_EQ(saved[other], (IniValues{{"sound/on", "false"}}));
}

}  // namespace
}  // namespace kuvaro
