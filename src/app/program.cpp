#include "program.h"

#include <QDir>

namespace velmora {

Program::Program(const QString& folder, Notifier& notifier, const MsClock& clock)
    : store(QDir(folder).filePath(QStringLiteral("config.ini"))), link(state, store, notifier, clock)
{
}

Program::~Program()
{
    delete main_.data();
    link.closeAll();
}

Main& Program::start()
{
    main_ = new Main(state, store, link, windows);
    windows.adopt("Main", main_);
    main_->load();
    main_->show();
    return *main_;
}

} // namespace velmora
