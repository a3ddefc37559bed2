// One QApplication for all the tests of a binary, as the program has one.
// The player's configuration is a folder of the run's own: the tests never
// read or change the choices of whoever runs them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
