/*
 * Paints and saves one PNG for each side, stopping at the first that fails; icons already written
 * stay.
 */
#include "DesktopIcons.h"

#include <QDir>
#include <cstdio>

#include "ProgramIcon.h"

namespace kuvaro {

bool writeDesktopIcons(const QString& appId, const std::vector<int>& sides,
                       const QString& directory) {
    for (const int side : sides) {
        // Both %2 take the side, so 48 gives 48x48/apps; mkpath also succeeds when the folder
        // exists.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(side);
        const QString path = QStringLiteral("%1/%2.png").arg(folder, appId);
        if (!QDir().mkpath(folder) || !paintDesktopIcon(side).save(path, "PNG")) {
            std::fprintf(stderr, "kuvaro_pictures: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

}  // namespace kuvaro
