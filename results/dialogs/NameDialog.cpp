#include "results/dialogs/NameDialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <unistd.h>

#include "results/dialogs/DensityScale.h"
#include "results/dialogs/DialogLook.h"
#include "results/dialogs/NameFilter.h"

namespace kuvaro {

namespace {

// A name is one field of a line of the results table; a longer one could only
// be pasted, and would fill the cells and the file with it.
constexpr int kLongestName = 255;

}  // namespace

TFormInputName::TFormInputName(GameState& game, QWindow* mainWindow, QWidget* parent)
    : QDialog(parent), game_(game), mainWindow_(mainWindow) {
    MakeControls();
    FitTexts(*this);
    KeepAboveMainWindow(*this, mainWindow_);
    FormCreate();
}

void TFormInputName::offerNameAfterPadPlay(const DialogInputGuard& inputs, AccountLookup lookup) {
    inputs_ = &inputs;
    lookup_ = std::move(lookup);
    offeredName_.reset();
}

void TFormInputName::MakeControls() {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    MakeToolDialog(*this, scale.size(353, 163));
    setFont(SansSerifFont(scale(13), true));

    QFont heading = SansSerifFont(scale(17), true);
    heading.setUnderline(true);
    MakeLabel(this, QStringLiteral("Label2_"),
              QCoreApplication::translate("NameDialog", "This is a new record"),
              {scale(72), scale(8)}, heading);
    MakeLabel(this, QStringLiteral("Label1_"),
              QCoreApplication::translate("NameDialog",
                                          "Please make your inspirition into the score list"),
              {scale(8), scale(40)});

    QFrame* panel = MakePanel(this, QStringLiteral("Panel1"), scale.rect(8, 64, 329, 57));
    EditName = new QLineEdit(QStringLiteral("EditName"), panel);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setGeometry(scale.rect(16, 16, 289, 24));
    EditName->setValidator(new NameValidator(EditName));
    EditName->setMaxLength(kLongestName);

    Button1 =
        MakeButton(this, QStringLiteral("Button1"), QCoreApplication::translate("NameDialog", "OK"),
                   scale.rect(16, 128, 89, 25));
    Button1->setDefault(true);
    setTabOrder(EditName, Button1);
    connect(Button1, &QPushButton::clicked, this, &TFormInputName::Button1Click);
}

void TFormInputName::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFormInputName::FormCreate() {
    SetEmptyCaption(*this);
}

void TFormInputName::FormShow() {
    PlaceBesideMainWindow(*this, mainWindow_);
    EditName->setText(QString::fromStdString(game_.PlayerName));
    if (EditName->text().isEmpty() && lastPressFromPad()) EditName->setText(offeredName());
    setWindowTitle(QCoreApplication::translate("NameDialog", "Input form"));
    // The name shown stands selected, so typing replaces it.
    EditName->selectAll();
    EditName->setFocus();
}

bool TFormInputName::lastPressFromPad() const {
    return inputs_ != nullptr && inputs_->lastPressDevice() == PlayerInput::Device::Gamepad;
}

const QString& TFormInputName::offeredName() {
    // Offered as the box would take it typed: without a character that would
    // break the results file (and cut to the box's length by setText).
    if (!offeredName_)
        offeredName_ = FileSafeName(QString::fromStdString(AccountPlayerName(::getuid(), lookup_)));
    return *offeredName_;
}

void TFormInputName::Button1Click() {
    // The name as typed, spaces and all: the dialog's guard keeps keys meant
    // for the game out of the box.
    const std::string name = FileSafeName(EditName->text()).toStdString();
    game_.PlayerName = name;
    game_.PendingRecordName = name;
    game_.PendingRecordBonus = game_.Bonus;
    game_.PendingRecordSeconds = game_.GameSeconds;
    accept();
}

}  // namespace kuvaro
