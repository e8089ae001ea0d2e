// The yardstick of the process benchmark: a Qt Widgets program that shows one window and nothing
// more, linked and started the way Velmora is.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(780, 625);
    window.show();
    return app.exec();
}
