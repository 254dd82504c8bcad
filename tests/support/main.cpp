// Runs the tests of a folder that uses Qt: with an application object, and off screen unless told otherwise.

#include "platform/Font.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    QApplication::setFont(tl58::ProgramFont());
    return RUN_ALL_TESTS();
}
