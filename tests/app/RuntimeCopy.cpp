/*
 * Fills a temporary folder with the runtime files a test needs, then finds, removes or replaces
 * files in that folder alone. The constructor does all the copying, and a failed copy or open
 * throws, so a test does not go on with half a set.
 */
#include "RuntimeCopy.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace kuvaro {

RuntimeCopy::RuntimeCopy() {
    const QDir runtime(QStringLiteral(KUVARO_RUNTIME_DIR));
    QStringList names = QStringLiteral(KUVARO_PICTURE_NAMES).split(',');
    names << QStringLiteral(KUVARO_SOUND_MODULE_NAME);
    // The results file keeps whatever letter case it was made with.
    for (const QString& name : runtime.entryList(QDir::Files)) {
        if (name.compare("stat.txt", Qt::CaseInsensitive) == 0) names << name;
    }
    for (const QString& name : names) {
        // A file the runtime folder lacks is left out of the copy without an error.
        if (!runtime.exists(name)) continue;
        if (!QFile::copy(runtime.filePath(name), directory_.filePath(name))) {
            throw std::runtime_error("cannot copy " + name.toStdString());
        }
        // QFile::copy carries the source's permissions over, so a read-only original would
        // otherwise make overwrite fail.
        QFile::setPermissions(directory_.filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
}

QString RuntimeCopy::resultsFilePath() const {
    const QDir copy(directory_.path());
    for (const QString& name : copy.entryList(QDir::Files)) {
        if (name.compare("stat.txt", Qt::CaseInsensitive) == 0) return copy.filePath(name);
    }
    return {};
}

void RuntimeCopy::remove(const QString& name) {
    QFile::remove(directory_.filePath(name));
}

void RuntimeCopy::overwrite(const QString& name, const QByteArray& content) {
    QFile file(directory_.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write " + name.toStdString());
    }
    file.write(content);
}

}  // namespace kuvaro
