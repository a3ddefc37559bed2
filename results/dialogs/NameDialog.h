#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>

#include "game/DialogInputGuard.h"
#include "game/GameState.h"
#include "results/dialogs/AccountName.h"

class QLineEdit;
class QPushButton;
class QWindow;

namespace kuvaro {

// The new-record dialog FormInputName: asks for the player's name, prefilled
// with the last name confirmed (at most 255 characters). OK stores the name
// as PlayerName and as PendingRecordName (a record waits to be merged), with
// the game's Bonus and GameSeconds of that moment as the record's own;
// closing it by its title bar stores nothing. Shown modally with exec().
class TFormInputName : public QDialog {
    Q_OBJECT
public:
    // mainWindow places the dialog and may be null.
    TFormInputName(GameState& game, QWindow* mainWindow, QWidget* parent = nullptr);

    // A player whose last press came from a gamepad (as inputs heard it) may
    // have no keyboard to type a name with: for them a box that would open
    // empty offers the account's name instead (see AccountPlayerName). After
    // the keyboard an empty box stays empty.
    void offerNameAfterPadPlay(const DialogInputGuard& inputs,
                               AccountLookup lookup = LookUpAccount);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeControls();
    void FormCreate();
    void FormShow();
    void Button1Click();
    bool lastPressFromPad() const;
    // Looked up once: the account's entry may come from a directory service.
    const QString& offeredName();

    GameState& game_;
    QPointer<QWindow> mainWindow_;
    const DialogInputGuard* inputs_ = nullptr;
    AccountLookup lookup_;
    std::optional<QString> offeredName_;
    QLineEdit* EditName = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace kuvaro
