// Every dialog and every sign laid out in every language the game carries,
// off screen: each text fits its place as the English does.
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/dialogs/About.h"
#include "app/dialogs/HowToPlay.h"
#include "app/dialogs/PreferencesDialog.h"
#include "game/GameState.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/NameDialog.h"
#include "results/dialogs/ResultsDialog.h"
#include "texts/Translations.h"
#include "view/NarrowWord.h"
#include "view/NoticeSign.h"
#include "view/OverlayPlaces.h"
#include "view/SignImages.h"

namespace kuvaro {
namespace {

std::vector<std::string> LanguagesAndEnglish() {
    std::vector<std::string> languages = Translations::Available();
    languages.insert(languages.begin(), std::string());
    return languages;
}

class TextFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Translations::Load(GetParam()));
        Translations::Install();
        QFile file(results_.filePath(QStringLiteral("Stat.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(",,,,\r\n").repeated(8));
    }
    void TearDown() override { Translations::Unload(); }

    std::string resultsDir() const { return results_.path().toStdString() + "/"; }

    GameState state_;
    QTemporaryDir results_;
};

std::string Describe(const QWidget& widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) text = label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) text = button->text();
    return (widget.objectName() + " \"" + text + "\"").toStdString();
}

// A dialog laid out by hand: each of its labels and buttons shows its whole
// text, inside the dialog, over no other.
void ExpectTextsFit(QWidget& dialog) {
    std::vector<QWidget*> placed;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<const QLabel*>(child);
        // A picture (the About dialog's icon) is no text to fit.
        const bool shown = label
                               ? !label->text().isEmpty()
                               : qobject_cast<QPushButton*>(child) || qobject_cast<QFrame*>(child);
        if (child->isHidden() || !shown) continue;
        placed.push_back(child);
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << Describe(*child);
        if (const auto* button = qobject_cast<QPushButton*>(child)) {
            EXPECT_LE(ButtonTextWidth(*button), button->width()) << Describe(*child);
        } else if (label) {
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << Describe(*child);
            else
                EXPECT_LE(label->sizeHint().width(), label->width()) << Describe(*child);
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << Describe(*placed[i]) << " overlaps " << Describe(*placed[j]);
        }
    }
}

TEST_P(TextFitTest, TheAboutDialog) {
    TFormA about(nullptr, nullptr);
    ExpectTextsFit(about);
}

TEST_P(TextFitTest, TheNameDialog) {
    TFormInputName name(state_, nullptr);
    ExpectTextsFit(name);
}

// The results' columns: each heading ends before the next begins.
TEST_P(TextFitTest, TheResultsDialog) {
    TFormR results(state_, resultsDir(), nullptr);
    ExpectTextsFit(results);
    const QWidget* panel = results.findChild<QWidget*>(QStringLiteral("Panel2"));
    ASSERT_NE(panel, nullptr);
    std::vector<const QLabel*> headings;
    for (const char* name : {"Label9", "Label19", "Label20"})
        headings.push_back(panel->findChild<QLabel*>(QLatin1String(name)));
    for (std::size_t i = 0; i < headings.size(); ++i) {
        ASSERT_NE(headings[i], nullptr);
        EXPECT_LE(headings[i]->sizeHint().width(), headings[i]->width());
        const int end = i + 1 < headings.size() ? headings[i + 1]->x() : panel->width();
        EXPECT_LT(headings[i]->geometry().right(), end) << Describe(*headings[i]);
    }
}

// How to play is laid out by Qt: it is enough that its button shows its text
// and the window, at the size it opens with, needs no more width.
TEST_P(TextFitTest, HowToPlay) {
    HowToPlayDialog howToPlay(nullptr);
    auto* close = howToPlay.findChild<QPushButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_LE(close->minimumSizeHint().width(), close->sizeHint().width());
    EXPECT_LE(howToPlay.minimumSizeHint().width(), howToPlay.width());
}

// The key lines of the pause sign in the smallest window the game expects:
// letters as large as the English ones need.
TEST_P(TextFitTest, ThePauseSignKeepsItsKeysLegible) {
    for (const PauseSignKeys keys : {PauseSignKeys::Keyboard, PauseSignKeys::Gamepad})
        EXPECT_GE(PauseSignKeyFontPixels(PauseSignPlace(QSize(300, 300)).size(), keys), 12);
}

// A notice's word shrinks to fit its sign; it keeps at least half the
// height of the English one.
TEST_P(TextFitTest, TheNoticesKeepTheirLettersLarge) {
    for (const Notice notice :
         {Notice::SoundOff, Notice::SoundOn, Notice::Volume, Notice::FirstHint}) {
        const QRect place =
            notice == Notice::FirstHint ? HintPlace({300, 300}) : NoticePlace({300, 300});
        const QRectF box(QPointF(0, 0), QSizeF(place.size()));
        const QString text = NoticeText(notice, 100);
        const qreal height = narrowBoldWord(text, box).boundingRect().height();
        Translations::Uninstall();
        const qreal english = narrowBoldWord(NoticeText(notice, 100), box).boundingRect().height();
        Translations::Install();
        EXPECT_GE(height, english / 2) << text.toStdString();
    }
}

// The preferences are laid out by Qt in a window that scrolls: every row
// fits across it at the size it opens with, so nothing hides to the right.
TEST_P(TextFitTest, ThePreferences) {
    PreferencesHooks hooks;
    hooks.choices = [] { return PlayerChoices{}; };
    hooks.change = [](const PlayerChoices&) {};
    PreferencesDialog preferences(nullptr, hooks);
    preferences.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences));
    const QWidget* content = preferences.scrollArea()->widget();
    EXPECT_LE(content->minimumSizeHint().width(), preferences.scrollArea()->viewport()->width());
    for (const QPushButton* button : preferences.findChildren<QPushButton*>())
        EXPECT_LE(button->minimumSizeHint().width(), button->width()) << Describe(*button);
    // Each control answers an Alt key of its own.
    std::map<QChar, QString> reachedBy;
    QStringList texts;
    for (const QAbstractButton* button : preferences.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : preferences.findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    for (const QString& text : texts) {
        const qsizetype at = QString(text)
                                 .replace(QLatin1String("&&"), QLatin1String("__"))
                                 .indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size()) continue;
        const QChar letter = text[at + 1].toLower();
        EXPECT_FALSE(reachedBy.contains(letter))
            << text.toStdString() << " and " << reachedBy[letter].toStdString();
        reachedBy[letter] = text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(LanguagesAndEnglish()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

}  // namespace
}  // namespace kuvaro
