#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kuvaro {

// A private copy of the game's pictures and results file, so that a test can
// take a picture away or spoil one, and never touches the real results.
class RuntimeCopy {
public:
    RuntimeCopy();

    QString path() const { return directory_.path(); }
    QString filePath(const QString& name) const { return directory_.filePath(name); }
    // The results file of the copy, in whatever letter case it has; empty
    // when there is none.
    QString resultsFilePath() const;
    void remove(const QString& name);
    void overwrite(const QString& name, const QByteArray& content);

private:
    QTemporaryDir directory_;
};

}  // namespace kuvaro
