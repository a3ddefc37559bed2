#pragma once

#include <QDialog>

namespace kuvaro {

// The About dialog: the game's name, its aim and the way to the results.
class TFormA : public QDialog {
    Q_OBJECT
public:
    explicit TFormA(QWidget* parent = nullptr);
};

}  // namespace kuvaro
