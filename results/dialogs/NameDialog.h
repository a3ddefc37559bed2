#pragma once

#include <QDialog>
#include <QPointer>

#include "game/GameState.h"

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeControls();
    void FormCreate();
    void FormShow();
    void Button1Click();

    GameState& game_;
    QPointer<QWindow> mainWindow_;
    QLineEdit* EditName = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace kuvaro
