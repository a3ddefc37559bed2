/*
 * Fills a temporary directory on construction, pictures first and then the results file, and
 * throws when the directory, a copy or that file cannot be made. QTemporaryDir removes it all with
 * the object.
 */
#include "BenchRuntimeDir.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace kuvaro {

BenchRuntimeDir::BenchRuntimeDir() {
    if (!directory_.isValid()) throw std::runtime_error("cannot make a temporary directory");
    copyPictures();
    writeEmptyResults();
}

void BenchRuntimeDir::copyPictures() {
    const QDir runtime(QStringLiteral(KUVARO_RUNTIME_DIR));
    for (const QString& name : QStringLiteral(KUVARO_PICTURE_NAMES).split(',')) {
        if (!QFile::copy(runtime.filePath(name), directory_.filePath(name))) {
            throw std::runtime_error("cannot copy " + runtime.filePath(name).toStdString() +
                                     " (build kuvaro_pictures_files first)");
        }
    }
}

void BenchRuntimeDir::writeEmptyResults() {
    QFile results(directory_.filePath(QStringLiteral("stat.txt")));
    if (!results.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write the results file");
    }
    // Four commas give five empty fields a row. The CRLF is written out because the file is opened
    // without text translation.
    for (int row = 0; row < 8; ++row)
        results.write(",,,,\r\n");
}

}  // namespace kuvaro
