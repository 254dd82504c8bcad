// What any Qt program costs: an empty main window, as large as ours.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(896, 658);
    window.show();
    return QApplication::exec();
}
