#pragma once

#include <array>

#include <QFrame>

#include "results/ResultsBook.h"

class QLabel;

namespace kuvaro {

// Panel2 of the results dialog: the headers "Name", "Bonus" and "Sec." over
// eight rows of three cells (Label1..8, Label11..18, Label21..28).
class ResultsPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kShownRows = 8;

    explicit ResultsPanel(QWidget* parent);

    // Copies name, bonus and seconds of rows 1..8 into the cells as they stand.
    void ShowRows(const ResultsTable& table);

private:
    struct RowCells {
        QLabel* name;
        QLabel* bonus;
        QLabel* seconds;
    };

    void MakeHeaders();
    RowCells MakeRow(int row);

    std::array<RowCells, kShownRows> rows_{};
};

}  // namespace kuvaro
