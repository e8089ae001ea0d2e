// Start-up as the operator waits for it: from launching the process to the first mapping of its
// main window, on a private Xvfb with the xcb platform, for Velmora and for a bare Qt window,
// the two alternating run by run. Prints the medians and their ratio per case.
//
// The program reads config.ini beside its executable (the kernel resolves /proc/self/exe through
// symlinks), so each case gets its own folder with a copy of the binary, and of the bare window,
// which reads the same file and opens the ports it names. Every COM port is a
// pseudo-terminal, so no port message stands in the way. "Mapped" is the MapNotify the server
// sends to a client that selected SubstructureNotify on the root window: the first top-level,
// not override-redirect, without WM_TRANSIENT_FOR (a message box has one), whose _NET_WM_PID is
// the launched process. No window manager runs, so the map is not redirected or delayed.

#include "full_config.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTimeout = std::chrono::seconds(60);

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "startup_ratio: %s\n", what.c_str());
    std::exit(2);
}

pid_t spawn(const std::string& path, const std::vector<std::string>& args,
            const std::vector<std::string>& env, int keepFd = -1)
{
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (keepFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        fail("cannot start " + path + ": " + std::strerror(rc));
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A private X server; its display number comes back through -displayfd once it accepts clients.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            fail("no pipe");
        pid_ = spawn("Xvfb", {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                     environment(), fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            fail("Xvfb did not start (is it installed? scripts/install-deps)");
        display_ = ":" + number;
    }
    ~XServer() { stop(pid_); }
    const std::string& display() const { return display_; }

    static std::vector<std::string> environment()
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        return env;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The far ends of COM1 to COM16, drained so that nothing the program writes blocks it.
class PtyPorts {
public:
    PtyPorts()
    {
        for (int n = 1; n <= 16; ++n) {
            const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
                fail("no pseudo-terminal");
            const std::string slave = ptsname(master);
            const int keeper = ::open(slave.c_str(), O_RDWR | O_NOCTTY); // keeps the line up between runs
            termios t{};
            tcgetattr(keeper, &t);
            cfmakeraw(&t);
            tcsetattr(keeper, TCSANOW, &t);
            masters_.push_back(master);
            keepers_.push_back(keeper);
            env_.push_back("VELMORA_COM" + std::to_string(n) + "=" + slave);
        }
        reader_ = std::thread([this] {
            std::vector<pollfd> p;
            for (int fd : masters_)
                p.push_back({fd, POLLIN, 0});
            char buf[4096];
            while (!stop_)
                if (::poll(p.data(), p.size(), 100) > 0)
                    for (const pollfd& q : p)
                        if (q.revents & POLLIN)
                            while (::read(q.fd, buf, sizeof buf) > 0) {
                            }
        });
    }
    ~PtyPorts()
    {
        stop_ = true;
        reader_.join();
        for (int fd : masters_)
            close(fd);
        for (int fd : keepers_)
            close(fd);
    }
    const std::vector<std::string>& environment() const { return env_; }

private:
    std::vector<int> masters_, keepers_;
    std::vector<std::string> env_;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

class MapWatch {
public:
    explicit MapWatch(const std::string& display)
    {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot connect to " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        xcb_flush(connection_);
    }
    ~MapWatch() { xcb_disconnect(connection_); }

    struct Outcome {
        std::optional<Clock::time_point> mapped;
        int transients = 0; // message boxes and other dialogs mapped before the main window
    };

    // Waits for the first main window of the process; none when it ended or took too long.
    Outcome waitForMainWindow(pid_t pid, Clock::time_point started)
    {
        Outcome outcome;
        pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() - started < kRunTimeout) {
            ::poll(&p, 1, 20);
            const Clock::time_point seen = Clock::now();
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !outcome.mapped) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (map->event == root_ && !map->override_redirect && windowPid(map->window) == pid) {
                        if (transient(map->window))
                            ++outcome.transients;
                        else
                            outcome.mapped = seen;
                    }
                }
                std::free(event);
            }
            if (outcome.mapped)
                return outcome;
            if (xcb_connection_has_error(connection_))
                fail("lost the X server");
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return outcome;
        }
        return outcome;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    }

    // The property's first 32-bit value, if it has one.
    std::optional<uint32_t> cardinal(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1), nullptr);
        std::optional<uint32_t> value;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
            value = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return value;
    }

    pid_t windowPid(xcb_window_t window)
    {
        return static_cast<pid_t>(cardinal(window, pidAtom_, XCB_ATOM_CARDINAL).value_or(0));
    }
    bool transient(xcb_window_t window)
    {
        return cardinal(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).has_value();
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

struct Case {
    const char* name;
    const char* label;
    // Puts the folder in the state the case starts from, before every run.
    std::function<void(QDir&)> prepare;
};

void writeConfig(QDir& dir, const QByteArray& contents)
{
    QFile f(dir.filePath(QStringLiteral("config.ini")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contents) != contents.size())
        fail("cannot write " + f.fileName().toStdString());
}

std::vector<Case> allCases()
{
    const QByteArray full = velmora::fullConfig();
    QByteArray brackets;
    while (brackets.size() + 3 <= 1 << 20)
        brackets += "[\r\n";
    return {
        {"full", "full 15 x 15 config.ini", [full](QDir& d) { writeConfig(d, full); }},
        {"none", "no config.ini", [](QDir& d) { d.remove(QStringLiteral("config.ini")); }},
        {"brackets", "1 MB of '[' lines", [brackets](QDir& d) { writeConfig(d, brackets); }},
    };
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Runner {
    MapWatch& watch;
    std::vector<std::string> env;

    // Milliseconds from launch to the mapped main window.
    double launch(const std::string& binary)
    {
        const Clock::time_point started = Clock::now();
        const pid_t pid = spawn(binary, {}, env);
        const MapWatch::Outcome outcome = watch.waitForMainWindow(pid, started);
        stop(pid);
        if (!outcome.mapped)
            fail(binary + " showed no main window within the time-out");
        if (outcome.transients)
            std::fprintf(stderr, "startup_ratio: %s mapped %d dialog(s) before its main window\n",
                         binary.c_str(), outcome.transients);
        return std::chrono::duration<double, std::milli>(*outcome.mapped - started).count();
    }
};

void usage()
{
    std::puts("usage: startup_ratio [--runs N] [--program PATH] [--bare PATH] [full|none|brackets ...]\n"
              "Runs each case N times (default 11) for the program and the bare window, alternating,\n"
              "and prints the medians and their ratio. Needs Xvfb; starts its own server.");
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 11;
    std::string program = VELMORA_PROGRAM_PATH, bare = VELMORA_BARE_WINDOW_PATH;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--program" && i + 1 < argc)
            program = argv[++i];
        else if (a == "--bare" && i + 1 < argc)
            bare = argv[++i];
        else if (a == "--help" || a == "-h")
            return usage(), 0;
        else
            chosen.push_back(a);
    }
    std::vector<Case> cases;
    for (Case& c : allCases())
        if (chosen.empty() || std::find(chosen.begin(), chosen.end(), c.name) != chosen.end())
            cases.push_back(std::move(c));
    if (cases.empty())
        return usage(), 2;

    signal(SIGPIPE, SIG_IGN);
    XServer server;
    PtyPorts ports;
    MapWatch watch(server.display());
    Runner runner{watch, {}};
    for (const std::string& e : XServer::environment())
        if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            e.rfind("VELMORA_COM", 0) != 0)
            runner.env.push_back(e);
    runner.env.push_back("DISPLAY=" + server.display());
    runner.env.push_back("QT_QPA_PLATFORM=xcb");
    runner.env.insert(runner.env.end(), ports.environment().begin(), ports.environment().end());

    QTemporaryDir root;
    std::printf("%-26s %5s %14s %12s %7s\n", "case", "runs", "velmora ms", "bare ms", "ratio");
    for (const Case& c : cases) {
        QDir dir(root.filePath(QLatin1String(c.name)));
        QDir().mkpath(dir.path());
        // Both read the case's config.ini beside them.
        auto copyInto = [&dir](const std::string& from, const char* name) {
            const QString copy = dir.filePath(QLatin1String(name));
            if (!QFile::copy(QString::fromStdString(from), copy))
                fail("cannot copy " + from);
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            return copy.toStdString();
        };
        const std::string binary = copyInto(program, "velmora"), bareCopy = copyInto(bare, "bare_window");
        std::vector<double> own, yardstick;
        // One run of each first, unmeasured: page cache, font cache.
        c.prepare(dir);
        runner.launch(binary);
        runner.launch(bareCopy);
        for (int r = 0; r < runs; ++r) {
            // ABBA order, so neither side always follows the other.
            const bool bareFirst = r % 2 == 0;
            if (bareFirst)
                yardstick.push_back(runner.launch(bareCopy));
            c.prepare(dir);
            own.push_back(runner.launch(binary));
            if (!bareFirst)
                yardstick.push_back(runner.launch(bareCopy));
        }
        const double a = median(own), b = median(yardstick);
        std::printf("%-26s %5d %14.1f %12.1f %6.2fx\n", c.label, runs, a, b, a / b);
        std::fflush(stdout);
    }
    if (runs < 9)
        std::puts("(fewer than 9 runs: a smoke run, not a measurement)");
    return 0;
}
