#pragma once

#include <QFile>
#include <string>

namespace kuvaro {

// Opens the file named by path for reading, its bytes passed to the system
// untouched: Qt's own file names are text, and a folder whose name is not
// valid UTF-8 could not be reached through them. Opening does not wait on a
// pipe. False, with errno set, when the file cannot be opened.
bool OpenByBytes(QFile& file, const std::string& path);

// The path made absolute against the working folder and cleaned of "." and
// ".." steps, still as bytes; for messages that name a file.
std::string AbsoluteCleanPath(const std::string& path);

}  // namespace kuvaro
