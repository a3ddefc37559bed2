#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "app/dialogs/PreferenceRows.h"
#include "game/PlayerActions.h"
#include "game/PlayerChoices.h"

class QKeyEvent;
class QLabel;
class QGridLayout;
class QPushButton;
class QScrollArea;
class QWindow;

namespace kuvaro {

class KeyField;

// What the preferences window works on: the running game.
struct PreferencesHooks {
    // The choices as the game has them now.
    std::function<PlayerChoices()> choices;
    // Makes them the game's: they act at once and are remembered.
    std::function<void(const PlayerChoices&)> change;
    std::function<bool()> fullScreen;
    std::function<void(bool)> setFullScreen;
    // A key pressed in the window that no control of it took: whether the
    // game acted on it (the keys of the choices shown here).
    std::function<bool(const QKeyEvent&)> gameKey;
    // A sound at the volume just set.
    std::function<void()> soundSample;
};

// The player's preferences: sound and volume, the score display, the
// landing guide, the high-contrast marker, full screen and the language, a key of the
// player's own for each action, and a button that puts every choice back.
// Shown modally with exec() over the main window, which the game pauses for;
// a change acts at once. Its controls and its rows of keys are built from
// the tables kPreferenceRows and PlayerActionTexts. Keyboard only works
// throughout: Tab goes through every control, Escape closes, and the keys
// of the choices shown (M, S, G, F11, '-' and '+') act on the game as they
// do on the main window, the window showing what they did.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // mainWindow may be null: the window is then not placed.
    PreferencesDialog(QWindow* mainWindow, PreferencesHooks hooks, QWidget* parent = nullptr);

    // Shows the choices as the game has them now.
    void refresh();
    // What the window last told the player: why a key was refused, or what
    // was done.
    QString status() const;
    QScrollArea* scrollArea() const { return scrollArea_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeContent();
    void addChoiceRow(QGridLayout& grid, int row, const PreferenceRow& choice);
    void addSwitch(QGridLayout& grid, int row, const PreferenceRow& choice, const SwitchRow& kind);
    void addScale(QGridLayout& grid, int row, const PreferenceRow& choice, const ScaleRow& kind);
    void addFullScreen(QGridLayout& grid, int row, const PreferenceRow& choice);
    void addLanguage(QGridLayout& grid, int row, const PreferenceRow& choice,
                     const LanguageRow& kind);
    void addKeyRows(QGridLayout& grid);
    void change(const std::function<void(PlayerChoices&)>& edit);
    void offerKey(PlayerAction action, QKeyCombination key);
    void clearKey(PlayerAction action);
    void restoreDefaults();
    void tell(const QString& text);

    QPointer<QWindow> mainWindow_;
    PreferencesHooks hooks_;
    QScrollArea* scrollArea_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* firstControl_ = nullptr;
    // How each row shows its choice as it stands.
    std::vector<std::function<void()>> showers_;
    std::array<KeyField*, PlayerActionCount> keyFields_{};
};

}  // namespace kuvaro
