// Another program that takes the keyboard focus away from the game: it shows
// a small window, asks for the focus and stays until it is ended (or for ten
// seconds at most, should its test fail to end it).
#include <QGuiApplication>
#include <QRasterWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QRasterWindow window;
    window.setTitle(QStringLiteral("Another program"));
    window.setGeometry(0, 0, 120, 80);
    window.show();
    window.requestActivate();
    QTimer::singleShot(10'000, &application, &QCoreApplication::quit);
    return QGuiApplication::exec();
}
