// The yardstick of the process benchmark: what any program of this kind does before its window
// shows, and nothing more. It reads the config.ini beside it, opens the serial ports it names (the
// wall's and the enabled channels', COM3 without a file), and shows a 780 x 625 window with a menu bar and a
// few buttons captioned in Chinese, so the CJK fonts load as they do for Velmora. Linked and started the way
// Velmora is.

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSerialPort>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// The ports a program of this kind opens at its start: the wall's (ComPort0, COM3 without a file)
// and those of the enabled channels (ComPort<i> where ComEnable<i> is 1).
std::set<int> portsNamedIn(const QByteArray& config)
{
    std::map<QByteArray, QByteArray> keys;
    for (qsizetype from = 0; from < config.size();) {
        qsizetype to = config.indexOf('\n', from);
        if (to < 0)
            to = config.size();
        const QByteArrayView line = QByteArrayView(config).sliced(from, to - from).trimmed();
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith("Com") && eq > 0)
            keys.try_emplace(line.first(eq).trimmed().toByteArray(),
                             line.sliced(eq + 1).trimmed().toByteArray());
        from = to + 1;
    }
    std::set<int> ports;
    const auto wall = keys.find("ComPort0");
    ports.insert(wall == keys.end() ? 3 : wall->second.toInt());
    for (int i = 1; i <= 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (keys["ComEnable" + n] == "1")
            ports.insert(keys["ComPort" + n].toInt());
    }
    return ports;
}

QString portName(int n)
{
    const QByteArray named = qgetenv(("VELMORA_COM" + QByteArray::number(n)).constData());
    return named.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(n - 1) : QString::fromLocal8Bit(named);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini"));
    const QByteArray config = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::vector<std::unique_ptr<QSerialPort>> ports;
    for (int n : portsNamedIn(config)) {
        auto port = std::make_unique<QSerialPort>(portName(n));
        port->setBaudRate(QSerialPort::Baud9600);
        if (port->open(QIODevice::ReadWrite))
            ports.push_back(std::move(port));
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("视频墙控制系统"));
    QMenu* settings = window.menuBar()->addMenu(QStringLiteral("设置"));
    settings->addAction(QStringLiteral("串口设置"));
    settings->addAction(QStringLiteral("退出"));
    window.menuBar()->addMenu(QStringLiteral("帮助"))->addAction(QStringLiteral("关于"));
    auto* central = new QWidget;
    auto* layout = new QGridLayout(central);
    const char* captions[] = {"开机", "关机", "信号源", "用户模式", "矩阵设置", "全选"};
    int i = 0;
    for (const char* caption : captions) {
        layout->addWidget(new QPushButton(QString::fromUtf8(caption)), i / 3, i % 3);
        ++i;
    }
    window.setCentralWidget(central);
    window.resize(780, 625);
    window.show();
    return app.exec();
}
