#pragma once

#include <QString>
#include <vector>

namespace kuvaro {

// Writes the desktop icon at each side given as PNG files in the hicolor theme's layout:
// directory/<side>x<side>/apps/<appId>.png. False, with the failing file named on stderr,
// when one cannot be written.
bool writeDesktopIcons(const QString& appId, const std::vector<int>& sides,
                       const QString& directory);

}  // namespace kuvaro
