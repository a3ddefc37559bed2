/*
 * Shows the player's choices as controls and writes each edit back through the hooks, keeping no
 * copy of its own. Building a row connects its control and adds a function to showers_ that sets
 * the control from the current state. An edit of a choice runs through change, which hands the new
 * choices to the game and then calls refresh to run all the showers; game keys and changes of the
 * window's state end in refresh too. Showers block the signals of controls that would report the
 * new value as another edit.
 */
#include "app/dialogs/PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWindow>

#include "app/dialogs/KeyField.h"
#include "app/window/KeyNames.h"
#include "app/window/PlayerActionTexts.h"
#include "results/dialogs/DensityScale.h"
#include "results/dialogs/DialogLook.h"
#include "texts/Translations.h"

namespace kuvaro {

namespace {

// The size the window asks for at 120 pixels per inch.
constexpr QSize PreferencesSize{520, 780};

// A name that KeyOfName does not know gives an empty text, which the key field shows as no key.
QString ShownName(const std::string& portableName) {
    const std::optional<QKeyCombination> key = KeyOfName(portableName);
    return key ? ShownKeyName(*key) : QString();
}

}  // namespace

// The hooks choices and change are called without a test and must be set; the others may be empty.
// The controls get their values only in showEvent, not here.
PreferencesDialog::PreferencesDialog(QWindow* mainWindow, PreferencesHooks hooks, QWidget* parent)
    : QDialog(parent), mainWindow_(mainWindow), hooks_(std::move(hooks)) {
    const DensityScale scale = DensityScale::ForWindow(mainWindow_);
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(tr("Preferences"));
    setFont(ArialFont(scale(15), false));

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area follows the focus.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(makeContent());

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    // Room for two lines is kept from the start, so a message that wraps once does not push the
    // controls about.
    status_->setMinimumHeight(2 * status_->fontMetrics().height());

    auto* buttons = new QDialogButtonBox(this);
    // The reset role keeps this button out of the accepted signal, so restoring leaves the window
    // open.
    QPushButton* restore = buttons->addButton(tr("&Restore defaults"), QDialogButtonBox::ResetRole);
    restore->setObjectName(QStringLiteral("RestoreDefaults"));
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    connect(restore, &QPushButton::clicked, this, &PreferencesDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea_);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    ResizeWithinScreen(*this, scale.size(PreferencesSize.width(), PreferencesSize.height()),
                       mainWindow_);
    setMinimumSize(scale.size(200, 160));
    KeepAboveMainWindow(*this, mainWindow_);
    // The window system may end full screen by itself.
    if (mainWindow_) {
        // With this dialog as context, the connection ends with it even though the main window
        // lives on. A hidden dialog can skip the change because showEvent refreshes anyway.
        connect(mainWindow_, &QWindow::windowStateChanged, this, [this] {
            if (isVisible()) refresh();
        });
    }
}

QWidget* PreferencesDialog::makeContent() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);

    auto* choices = new QGroupBox(tr("Choices"), content);
    auto* choiceGrid = new QGridLayout(choices);
    choiceGrid->setColumnStretch(1, 1);
    int row = 0;
    // The table's order gives the order on screen, and the first row also supplies the control
    // that gets the focus at each show.
    for (const PreferenceRow& choice : kPreferenceRows)
        addChoiceRow(*choiceGrid, row++, choice);
    layout->addWidget(choices);

    auto* keys = new QGroupBox(tr("Keys of your own"), content);
    auto* keyGrid = new QGridLayout(keys);
    addKeyRows(*keyGrid);
    layout->addWidget(keys);
    layout->addStretch();
    return content;
}

// Builds the control that fits the kind held in the variant. Controls use columns 0 to 2 of the
// grid, which leaves column 3 for the game's keys.
void PreferencesDialog::addChoiceRow(QGridLayout& grid, int row, const PreferenceRow& choice) {
    std::visit(
        [&](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            // The tests run at compile time because each function takes only its own kind. A kind
            // added to the variant without a line here would still compile, but its row would have
            // no control.
            if constexpr (std::is_same_v<Kind, SwitchRow>) addSwitch(grid, row, choice, kind);
            if constexpr (std::is_same_v<Kind, ScaleRow>) addScale(grid, row, choice, kind);
            if constexpr (std::is_same_v<Kind, FullScreenRow>) addFullScreen(grid, row, choice);
            if constexpr (std::is_same_v<Kind, LanguageRow>) addLanguage(grid, row, choice, kind);
        },
        choice.control);
    grid.addWidget(new QLabel(QString::fromLatin1(choice.keys), grid.parentWidget()), row, 3);
}

// The label is translated in this class's context, the one its mark in the table names. The kind
// is copied into both functions, since they run long after this call returns.
void PreferencesDialog::addSwitch(QGridLayout& grid, int row, const PreferenceRow& choice,
                                  const SwitchRow& kind) {
    auto* box = new QCheckBox(tr(choice.label), grid.parentWidget());
    box->setObjectName(QString::fromLatin1(choice.name));
    grid.addWidget(box, row, 0, 1, 3);
    connect(box, &QCheckBox::toggled, this,
            [this, kind](bool on) { change([&](PlayerChoices& c) { c.*kind.choice = on; }); });
    showers_.push_back([this, box, kind] {
        // setChecked emits toggled when the state changes; unblocked, showing a choice would write
        // it back and start another refresh.
        const QSignalBlocker quiet(box);
        box->setChecked(hooks_.choices().*kind.choice);
    });
    if (!firstControl_) firstControl_ = box;
}

void PreferencesDialog::addScale(QGridLayout& grid, int row, const PreferenceRow& choice,
                                 const ScaleRow& kind) {
    auto* label = new QLabel(tr(choice.label), grid.parentWidget());
    auto* slider = new QSlider(Qt::Horizontal, grid.parentWidget());
    auto* value = new QLabel(grid.parentWidget());
    slider->setObjectName(QString::fromLatin1(choice.name));
    slider->setRange(kind.lowest, kind.highest);
    slider->setSingleStep(kind.step);
    slider->setPageStep(kind.step);
    slider->setTickInterval(kind.step);
    slider->setTickPosition(QSlider::TicksBelow);
    // Read out without the marker of the letter Alt reaches it by.
    slider->setAccessibleName(tr(choice.label).remove(QLatin1Char('&')));
    label->setBuddy(slider);
    // Wide enough for one digit more than the highest level of 100, so the slider keeps its length
    // as the number grows.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("1000")));
    grid.addWidget(label, row, 0);
    grid.addWidget(slider, row, 1);
    grid.addWidget(value, row, 2);
    // A drag reports each level it passes, so the choice follows the slider all the way. Dragging
    // from 50 to 80 stores the levels on the way in silence and plays one sample at the release.
    // The sample comes after change, so it is heard at the new level.
    connect(slider, &QSlider::valueChanged, this, [this, slider, value, kind](int level) {
        change([&](PlayerChoices& c) { c.*kind.choice = level; });
        value->setNum(level);
        // Heard at each step of the keys, and where a drag ends.
        if (!slider->isSliderDown() && hooks_.soundSample) hooks_.soundSample();
    });
    connect(slider, &QSlider::sliderReleased, this, [this] {
        if (hooks_.soundSample) hooks_.soundSample();
    });
    showers_.push_back([this, slider, value, label, kind] {
        // One copy serves the level and the usable state, so both come from the same moment.
        const PlayerChoices now = hooks_.choices();
        const QSignalBlocker quiet(slider);
        slider->setValue(now.*kind.choice);
        value->setNum(now.*kind.choice);
        // For the volume this is SoundOn: with the sound off, the slider and its label turn grey
        // but still show the stored level.
        const bool usable = now.*kind.usableWhile;
        slider->setEnabled(usable);
        label->setEnabled(usable);
    });
    if (!firstControl_) firstControl_ = slider;
}

void PreferencesDialog::addFullScreen(QGridLayout& grid, int row, const PreferenceRow& choice) {
    auto* box = new QCheckBox(tr(choice.label), grid.parentWidget());
    box->setObjectName(QString::fromLatin1(choice.name));
    grid.addWidget(box, row, 0, 1, 3);
    // Goes straight to the window, not through change, because full screen is no part of the
    // choices. The box is set again when the window reports its new state.
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
        if (hooks_.setFullScreen) hooks_.setFullScreen(on);
    });
    showers_.push_back([this, box] {
        const QSignalBlocker quiet(box);
        // Without the hook the box shows as not ticked.
        box->setChecked(hooks_.fullScreen && hooks_.fullScreen());
    });
    if (!firstControl_) firstControl_ = box;
}

void PreferencesDialog::addLanguage(QGridLayout& grid, int row, const PreferenceRow& choice,
                                    const LanguageRow& kind) {
    auto* label = new QLabel(tr(choice.label), grid.parentWidget());
    auto* list = new QComboBox(grid.parentWidget());
    list->setObjectName(QString::fromLatin1(choice.name));
    // Each language by its own name, as its speakers look for it.
    list->addItem(tr("The system's"), QString());
    list->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const std::string& language : Translations::Available())
        list->addItem(LanguageNativeName(language), QString::fromStdString(language));
    label->setBuddy(list);
    grid.addWidget(label, row, 0);
    grid.addWidget(list, row, 1, 1, 2);
    // activated comes only from the player's pick, not from setCurrentIndex, and also when the
    // same entry is picked again, so the message then appears once more.
    connect(list, &QComboBox::activated, this, [this, list, kind](int index) {
        const std::string language = list->itemData(index).toString().toStdString();
        change([&](PlayerChoices& c) { c.*kind.choice = language; });
        tell(language.empty()
                 ? tr("From its next start the game speaks the system's language.")
                 : tr("From its next start the game speaks %1.").arg(list->itemText(index)));
    });
    showers_.push_back([this, list, kind] {
        const QSignalBlocker quiet(list);
        // A stored code that is not in the list gives -1, which leaves the list without a
        // selection.
        list->setCurrentIndex(
            list->findData(QString::fromStdString(hooks_.choices().*kind.choice)));
    });
    if (!firstControl_) firstControl_ = list;
}

void PreferencesDialog::addKeyRows(QGridLayout& grid) {
    QWidget* parent = grid.parentWidget();
    grid.addWidget(new QLabel(tr("<b>Action</b>"), parent), 0, 0);
    grid.addWidget(new QLabel(tr("<b>Its key</b>"), parent), 0, 1);
    grid.addWidget(new QLabel(tr("<b>Your key</b>"), parent), 0, 2);
    grid.setColumnStretch(2, 1);
    // Row 0 holds the headings.
    int row = 1;
    for (const PlayerActionText& text : PlayerActionTexts) {
        const PlayerAction action = text.action;
        auto* field = new KeyField(parent);
        field->setObjectName(QString::fromLatin1(text.name));
        field->setAccessibleName(tr("Your key for %1").arg(ActionLabel(action)));
        grid.addWidget(new QLabel(ActionLabel(action), parent), row, 0);
        grid.addWidget(new QLabel(OwnKeysText(action), parent), row, 1);
        grid.addWidget(field, row, 2);
        ++row;
        connect(field, &KeyField::keyPressed, this,
                [this, action](QKeyCombination key) { offerKey(action, key); });
        connect(field, &KeyField::cleared, this, [this, action] { clearKey(action); });
        // With no reason to give, the empty text clears the status line.
        connect(field, &KeyField::modifierAlone, this, [this](QKeyCombination modifier) {
            tell(UntypableReason(modifier).value_or(QString()));
        });
        keyFields_[indexOf(action)] = field;
        // Needs no signal blocker: showKey sets only the text. After a refused key it is not
        // needed either, as the field has already gone back to the key it showed.
        showers_.push_back([this, field, action] {
            field->showKey(ShownName(hooks_.choices().Keys[indexOf(action)]));
        });
    }
}

// Reads the choices afresh, edits that copy and hands the whole set back, so changes made
// meanwhile by the game's keys are kept. The refresh also updates controls that depend on the
// edited one: unticking the sound disables the volume slider.
void PreferencesDialog::change(const std::function<void(PlayerChoices&)>& edit) {
    PlayerChoices choices = hooks_.choices();
    edit(choices);
    hooks_.change(choices);
    refresh();
}

// A key has to pass two tests: that it can be used at all, and that it suits this action given the
// keys already added. A refusal only tells the reason and leaves the choices as they were.
void PreferencesDialog::offerKey(PlayerAction action, QKeyCombination key) {
    if (const std::optional<QString> reason = UntypableReason(key)) {
        tell(*reason);
        return;
    }
    const PressedKey pressed(key);
    const KeyVerdict verdict = JudgeAddedKey(hooks_.choices().Keys, action, pressed.stroke());
    if (!verdict.accepted()) {
        tell(RefusalText(verdict, ShownKeyName(key)));
        return;
    }
    const std::string name(pressed.stroke().name);
    // The name is stored, not the key code; ShownName turns it back into a key for display.
    change([&](PlayerChoices& c) { c.Keys[indexOf(action)] = name; });
    tell(tr("%1 added to \u201c%2\u201d.").arg(ShownKeyName(key), ActionLabel(action)));
}

void PreferencesDialog::clearKey(PlayerAction action) {
    change([&](PlayerChoices& c) { c.Keys[indexOf(action)].clear(); });
    tell(tr("\u201c%1\u201d has only its own key.").arg(ActionLabel(action)));
}

void PreferencesDialog::restoreDefaults() {
    // A fresh set replaces everything, the added keys included, so there is nothing to edit and
    // change is not used. Full screen lies outside the set and is ended separately.
    hooks_.change(PlayerChoices{});
    if (hooks_.setFullScreen) hooks_.setFullScreen(false);
    refresh();
    tell(tr("Every choice is back as the game first had it."));
}

void PreferencesDialog::tell(const QString& text) {
    status_->setText(text);
}

QString PreferencesDialog::status() const {
    return status_->text();
}

// Runs every shower, not just that of the edited row, so callers need not know which controls
// depend on each other.
void PreferencesDialog::refresh() {
    for (const std::function<void()>& show : showers_)
        show();
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // The choices may have changed while the dialog was hidden, so the controls are set before
        // it appears.
        refresh();
        tell(
            tr("Press a field under \u201cYour key\u201d, then the key. "
               "Backspace there takes it away."));
        PlaceBesideMainWindow(*this, mainWindow_);
        if (firstControl_) firstControl_->setFocus();
    }
    QDialog::showEvent(event);
}

void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
    // Keys arrive here only when the focused control leaves them, so the arrows still move the
    // slider and a listening key field keeps its key. A key the game takes may change a choice,
    // hence the refresh; the rest, such as Escape, go on to QDialog.
    if (hooks_.gameKey && hooks_.gameKey(*event)) {
        refresh();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kuvaro
