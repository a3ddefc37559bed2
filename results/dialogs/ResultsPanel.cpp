/*
 * Builds a fixed grid of labels once, in the constructor, and afterwards only rewrites their texts
 * from a results table. Rows count from 1 here, as they do in the table, while the array of cells
 * counts from 0, hence the row - 1 on each access.
 */
#include "results/dialogs/ResultsPanel.h"

#include <QCoreApplication>
#include <QLabel>

#include "results/dialogs/DialogLook.h"

namespace kuvaro {

namespace {

constexpr int kNameColumn = 32;
constexpr int kBonusColumn = 136;
constexpr int kSecondsColumn = 232;

// Rows stand 24 pixels apart below the headers: row 1 at 32, row 8 at 200.
int RowTop(int row) {
    return 32 + 24 * (row - 1);
}

// The first number belongs to row 1, so 11 with row 3 gives Label13.
QString CellName(int firstNumber, int row) {
    return QStringLiteral("Label%1").arg(firstNumber + row - 1);
}

// The cells' texts before the table is first shown. The bonus and seconds
// cells of the last row both start as "Label18".
QString InitialText(int row, bool nameColumn) {
    if (row == ResultsPanel::kShownRows && !nameColumn) return QStringLiteral("Label18");
    return QStringLiteral("Label%1").arg(row);
}

void SetCellText(QLabel* cell, const std::string& text) {
    cell->setText(QString::fromStdString(text));
    // No layout manages these labels, so each must be resized to its new text, or a longer one
    // would be cut off.
    cell->adjustSize();
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(8, 32, 305, 249);
    MakeHeaders();
    for (int row = 1; row <= kShownRows; ++row)
        rows_[row - 1] = MakeRow(row);
}

void ResultsPanel::ShowRows(const ResultsTable& table) {
    for (int row = 1; row <= kShownRows; ++row) {
        // Row 1 of the table goes to rows_[0]; the table's row 0 is never read.
        const RowCells& cells = rows_[row - 1];
        SetCellText(cells.name, table[row].name);
        SetCellText(cells.bonus, table[row].bonus);
        SetCellText(cells.seconds, table[row].seconds);
    }
}

void ResultsPanel::MakeHeaders() {
    MakeLabel(this, QStringLiteral("Label9"), QCoreApplication::translate("ResultsDialog", "Name"),
              {kNameColumn, 8});
    MakeLabel(this, QStringLiteral("Label19"),
              QCoreApplication::translate("ResultsDialog", "Bonus"), {kBonusColumn, 8});
    MakeLabel(this, QStringLiteral("Label20"), QCoreApplication::translate("ResultsDialog", "Sec."),
              {kSecondsColumn, 8});
}

ResultsPanel::RowCells ResultsPanel::MakeRow(int row) {
    const int top = RowTop(row);
    // Label22 has always stood one pixel right of its column.
    const int secondsLeft = row == 2 ? kSecondsColumn + 1 : kSecondsColumn;
    // The order follows the fields of RowCells: name, bonus, seconds.
    return RowCells{
        MakeLabel(this, CellName(1, row), InitialText(row, true), {kNameColumn, top}),
        MakeLabel(this, CellName(11, row), InitialText(row, false), {kBonusColumn, top}),
        MakeLabel(this, CellName(21, row), InitialText(row, false), {secondsLeft, top}),
    };
}

}  // namespace kuvaro
