// What any Qt program costs: an empty main window, about as large as ours.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(900, 630);
    window.show();
    return QApplication::exec();
}
