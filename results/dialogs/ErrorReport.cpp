#include "results/dialogs/ErrorReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "texts/CoreTexts.h"

namespace kuvaro {

QString CaptionFromProgramPath(const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationCaption() {
    // Qt gives no path for a program whose folder name is not valid text; the
    // link to the program file still ends in its name.
    QString programPath = QCoreApplication::applicationFilePath();
    if (programPath.isEmpty())
        programPath = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return CaptionFromProgramPath(programPath);
}

QString ErrorMessageText(const std::string& error) {
    QString text = InPlayersLanguage(error);
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

QString FileErrorMessageText(const std::string& error, const std::string& filePath) {
    // A path keeps its bytes on disk; only its display is decoded.
    return ErrorMessageText(error) + QLatin1Char('\n') +
           QFile::decodeName(QByteArray::fromStdString(filePath));
}

namespace {

void ShowErrorBox(QWidget* parent, const QString& text) {
    // A hidden parent (a dialog still being created) would place the box
    // where that dialog is not; the box then stands on its own.
    QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
    QMessageBox box(QMessageBox::Critical, ApplicationCaption(), text, QMessageBox::Ok, owner);
    // The path is shown as it is, never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ReportError(QWidget* parent, const std::string& error) {
    ShowErrorBox(parent, ErrorMessageText(error));
}

void ReportFileError(QWidget* parent, const std::string& error, const std::string& filePath) {
    ShowErrorBox(parent, FileErrorMessageText(error, filePath));
}

}  // namespace kuvaro
