#pragma once

#include <string>

#include <QString>

class QWidget;

namespace kuvaro {

// The caption of the program's message boxes: the program file's name cut at
// its first full stop, its first letter as stored and the rest in lower case
// ("/opt/KUVARO.bin" gives "Kuvaro").
QString CaptionFromProgramPath(const QString& programPath);
QString ApplicationCaption();

// The error's text as the player reads it: ending in a full stop.
QString ErrorMessageText(const std::string& error);

// The text of a box about a file: the error's text as above, then on a line of
// its own the file's full path, so that the player knows which file is meant.
QString FileErrorMessageText(const std::string& error, const std::string& filePath);

// Tells the player of an error in a modal box with the error icon, and returns
// when the box is closed. The box stands over parent if parent is on screen.
void ReportError(QWidget* parent, const std::string& error);
// The same for an error of the file at filePath, which the box names.
void ReportFileError(QWidget* parent, const std::string& error, const std::string& filePath);

}  // namespace kuvaro
