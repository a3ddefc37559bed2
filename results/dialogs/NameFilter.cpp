/*
 * Drops commas, control characters and Unicode line and paragraph separators from a name. One test
 * decides per character, and both validator entry points use the same filter.
 */
#include "results/dialogs/NameFilter.h"

namespace kuvaro {

bool IsForbiddenInName(QChar character) {
    switch (character.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return character == QLatin1Char(',');
    }
}

QString FileSafeName(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (QChar character : text) {
        if (!IsForbiddenInName(character)) safe += character;
    }
    return safe;
}

QValidator::State NameValidator::validate(QString& input, int& position) const {
    // The cursor keeps its place among the characters that remain.
    const qsizetype removedBeforeCursor =
        input.left(position).size() - FileSafeName(input.left(position)).size();
    input = FileSafeName(input);
    // For "a,b" with the cursor at 2, one character before it goes, so the cursor moves to 1,
    // still right after the a.
    position -= static_cast<int>(removedBeforeCursor);
    return Acceptable;
}

void NameValidator::fixup(QString& input) const {
    input = FileSafeName(input);
}

}  // namespace kuvaro
