/*
 * Passes the build's version and application id to Qt, and looks up the themed icon under that
 * same id.
 */
#include "AppIdentity.h"

#include <QGuiApplication>
#include <QIcon>

namespace kuvaro {

void IntroduceToTheDesktop() {
    QGuiApplication::setApplicationVersion(QString::fromLatin1(KuvaroVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(KuvaroAppId));
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(KuvaroAppId));
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
}

}  // namespace kuvaro
