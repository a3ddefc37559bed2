#include "results/dialogs/ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace kuvaro {

QString CaptionFromProgramPath(const QString& programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}

QString ApplicationCaption() {
    return CaptionFromProgramPath(QCoreApplication::applicationFilePath());
}

QString ErrorMessageText(const std::string& error) {
    QString text = QString::fromStdString(error);
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

void ReportError(QWidget* parent, const std::string& error) {
    // A hidden parent (a dialog still being created) would place the box
    // where that dialog is not; the box then stands on its own.
    QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
    QMessageBox box(QMessageBox::Critical, ApplicationCaption(), ErrorMessageText(error),
                    QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace kuvaro
