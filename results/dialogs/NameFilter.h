#pragma once

#include <QString>
#include <QValidator>

namespace kuvaro {

// The results file has no quoting: a comma ends a field, and a line break or a
// control character (byte 26 ends the file) would split or cut the table. A
// player's name therefore never holds them.
bool IsForbiddenInName(QChar character);
QString FileSafeName(const QString& text);

// Lets the name box take everything but the characters above: they vanish as
// they are typed or pasted, and the rest of the text stays.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;
};

}  // namespace kuvaro
