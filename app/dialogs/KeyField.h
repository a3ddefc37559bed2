#pragma once

#include <QKeyCombination>
#include <QPushButton>

namespace kuvaro {

// The field of a key the player adds to an action. Pressed (Space, Enter
// or a click), it listens: the next key pressed is offered with keyPressed;
// Backspace takes the added key away (cleared), Escape or leaving the field
// keeps it as it was. Tab still moves on, so the window stays usable by the
// keyboard alone. While it listens no key reaches the window or its
// shortcuts.
class KeyField : public QPushButton {
    Q_OBJECT
public:
    explicit KeyField(QWidget* parent = nullptr);

    // Shows the key, or that there is none (an empty text).
    void showKey(const QString& shownName);
    bool listening() const { return listening_; }

signals:
    void keyPressed(QKeyCombination key);
    void cleared();
    // A modifier was pressed and let go with no key: offered so the window
    // can say why that is no key.
    void modifierAlone(QKeyCombination modifier);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void listen();
    void stopListening();

    bool listening_ = false;
    // The modifier pressed last while listening, with nothing after it yet.
    QKeyCombination pendingModifier_;
    bool modifierPending_ = false;
    QString shown_;
};

}  // namespace kuvaro
