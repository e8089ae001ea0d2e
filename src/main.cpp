#include "app/message_box_notifier.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    velmora::MessageBoxNotifier notifier;
    velmora::SystemClock clock;
    velmora::Program program(QCoreApplication::applicationDirPath(), notifier, clock);
    velmora::Main& main = program.start();
    main.setEndProgram([] { QCoreApplication::exit(0); });
    return app.exec();
}
