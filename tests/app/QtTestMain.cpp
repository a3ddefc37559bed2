// One QApplication for all the tests of a binary, as the program has one.
// The player's configuration is a folder of the run's own: the tests never
// read or change the choices of whoever runs them. It holds a choices file
// with the defaults, as a player's has after the first start, so the game
// starts as it does for a returning player: the first start's hint is tested
// on purpose, where the file is taken away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/window/PlayerSettings.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    if (!kuvaro::PlayerSettings::Save({})) return 1;
    return RUN_ALL_TESTS();
}
