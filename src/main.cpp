/*
 * Starts the Qt application, stops with exit code 1 if password hashing cannot be set up, and
 * otherwise builds the program and runs the event loop.
 */
#include "access/password.h"
#include "app/message_box_notifier.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Created after QApplication, which Qt needs before any widget can be shown.
    velmora::MessageBoxNotifier notifier;
    if (!velmora::initPasswordHashing()) {
        // Without it no password can be checked or stored; the lock would be meaningless.
        const QString text = QStringLiteral("The password library (libsodium) could not be initialised. "
                                            "Velmora cannot start.");
        qCritical("%s", qPrintable(text));
        notifier.showMessage(text, velmora::englishText().TxtMsgErrorTitle);
        return 1;
    }
    // Declared before program, like notifier, so both are destroyed after it.
    velmora::SystemClock clock;
    velmora::Program program(QCoreApplication::applicationDirPath(), notifier, clock);
    velmora::Main& main = program.start();
    main.setEndProgram([] { QCoreApplication::exit(0); });
    return app.exec();
}
