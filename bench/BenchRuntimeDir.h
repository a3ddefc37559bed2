#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kuvaro {

// A private copy of the game's pictures with a results file of eight empty
// rows, so that the start-up finds everything it reads (no error box) and
// the real results are never touched.
class BenchRuntimeDir {
public:
    BenchRuntimeDir();
    QString path() const { return directory_.path(); }

private:
    void copyPictures();
    void writeEmptyResults();

    QTemporaryDir directory_;
};

}  // namespace kuvaro
