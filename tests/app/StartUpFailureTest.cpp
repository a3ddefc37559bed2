// A picture that cannot be used stops the program with a report naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <iostream>
#include <sstream>

#include "ModalCloser.h"
#include "RuntimeCopy.h"
#include "app/startup/StartUp.h"

namespace kuvaro {
namespace {

// Collects what the program writes to stderr while it lives.
class CapturedErrors {
public:
    CapturedErrors() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf(previous_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

enum class Spoil { Missing, NotAPicture, CutShort, Directory, Pipe };

struct SpoiltPicture {
    const char* name;
    Spoil spoil;
    const char* label;
    const char* reason;  // part of the report
};

void PrintTo(const SpoiltPicture& spoilt, std::ostream* os) {
    *os << spoilt.label;
}

void SpoilPicture(RuntimeCopy& runtime, const SpoiltPicture& spoilt) {
    const QString path = runtime.filePath(spoilt.name);
    switch (spoilt.spoil) {
        case Spoil::Missing:
            runtime.remove(spoilt.name);
            break;
        case Spoil::NotAPicture:
            runtime.overwrite(spoilt.name, "this is no picture at all");
            break;
        case Spoil::CutShort:
            // Only the first 5,000 bytes reached the disk.
            ASSERT_TRUE(QFile::resize(path, 5000));
            break;
        case Spoil::Directory:
            runtime.remove(spoilt.name);
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Spoil::Pipe:
            runtime.remove(spoilt.name);
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            break;
    }
}

class StartUpFailureTest : public ::testing::TestWithParam<SpoiltPicture> {};

TEST_P(StartUpFailureTest, ABadPictureIsReportedByPathAndStopsTheProgram) {
    RuntimeCopy runtime;
    const SpoiltPicture& spoilt = GetParam();
    SpoilPicture(runtime, spoilt);
    ModalCloser closer;
    CapturedErrors errors;

    const std::unique_ptr<KuvaroProgram> program = KuvaroProgram::start(runtime.path());

    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(closer.seen().size(), 1u);
    const ModalCloser::Seen& report = closer.seen()[0];
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_TRUE(report.text.contains(runtime.filePath(spoilt.name))) << report.text.toStdString();
    EXPECT_TRUE(report.text.contains(spoilt.reason)) << report.text.toStdString();
    EXPECT_TRUE(report.text.endsWith('.'));
    EXPECT_EQ(errors.text(), report.text.toStdString() + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StartUpFailureTest,
    ::testing::Values(
        SpoiltPicture{"exit.bmp", Spoil::Missing, "Missing", "file not found"},
        SpoiltPicture{"bool3.bmp", Spoil::NotAPicture, "Unreadable", "not a readable BMP picture"},
        SpoiltPicture{"pole.bmp", Spoil::CutShort, "CutShort", "not a readable BMP picture"},
        SpoiltPicture{"next.bmp", Spoil::Directory, "Directory", "not a regular file"},
        SpoiltPicture{"demo.bmp", Spoil::Pipe, "Pipe", "not a regular file"}),
    [](const auto& info) { return std::string(info.param.label); });

// The results load fails while the results dialog is made: the program
// tells so and goes on, and the first game already runs behind the box.
TEST(StartUpReportTest, AMissingResultsFileIsReportedWhileTheGameRuns) {
    RuntimeCopy runtime;
    QFile::remove(runtime.resultsFilePath());
    ModalCloser closer([](QDialog& box) {
        QTest::qWait(600);  // the player takes a moment to read it
        box.reject();
    });

    const std::unique_ptr<KuvaroProgram> program = KuvaroProgram::start(runtime.path());

    ASSERT_NE(program, nullptr);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].text, "File not found.\n" + runtime.filePath("stat.txt"));
    EXPECT_EQ(closer.seen()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(program->frmGL().isVisible());
    EXPECT_GE(program->frmGL().game().state().StepCount, 1);  // the figure flew meanwhile
}

}  // namespace
}  // namespace kuvaro
