// Start-up: one instance, the configuration, the command line, the first data, the main window.

#include "app/CommandLine.h"
#include "app/MainDialog.h"
#include "platform/Font.h"
#include "platform/InstanceLock.h"
#include "platform/QtDesktop.h"
#include "platform/QtSerialPort.h"

#include <QApplication>

// Returns 0 at once if another instance runs, and 1 if the command line yields no data file value.
// The locals are destroyed in reverse order, so the window goes before the workspace it refers to.
int main(int argc, char** argv) {
    using namespace tl58;

    const QApplication application(argc, argv);
    InstanceLock lock;
    if (lock.AnotherIsRunning())
        return 0;
    QApplication::setFont(ProgramFont());
    QApplication::setWindowIcon(QPixmap(":/tl58.png"));

    QtDesktop desktop;
    Workspace workspace(desktop);
    workspace.ReadConfig();
    const auto dataFile = ReadCommandLine(QApplication::arguments().mid(1), workspace);
    if (!dataFile)
        return 1;
    // The data is in place before the window is built on the workspace.
    workspace.LoadDefaultData(*dataFile);

    QtSerialPort port;
    SystemClock clock;
    CMainDialog window(workspace, {port, clock});
    window.show();
    return QApplication::exec();
}
