// Runs the benchmarks with an application object, off screen unless told otherwise.

#include "platform/Font.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // keeps the table readable
    const QApplication application(argc, argv);
    QApplication::setFont(tl58::ProgramFont());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
