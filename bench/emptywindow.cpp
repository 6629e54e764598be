// The least a Qt 6 widgets program pays to put a window on screen: an empty QMainWindow. The
// start-up watcher measures it as the yardstick for the editor's own start-up and memory.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
