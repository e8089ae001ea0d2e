#include "file_reading.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <time.h>
#endif

namespace velmora {

namespace {

// Well beyond the time granularity of any file system's modification times.
constexpr std::int64_t kSettledNs = 3'000'000'000;

#ifdef Q_OS_UNIX
FileStamp stampOf(const struct stat& st)
{
    auto ns = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::int64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

std::optional<FileStamp> statPath(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}

// The stamp of an open file, and whether its times lie far enough in the past to tell a later
// change by them.
std::optional<FileStamp> stampOfOpenFile(int fd, bool& settled)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    struct stat st;
    settled = false;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return std::nullopt;
    const FileStamp stamp = stampOf(st);
    const std::int64_t nowNs = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    settled = nowNs - std::max(stamp.modifiedNs, stamp.changedNs) >= kSettledNs;
    return stamp;
}
#else
// Without the file's status every step reads the file.
std::optional<FileStamp> statPath(const QString&)
{
    return std::nullopt;
}
std::optional<FileStamp> stampOfOpenFile(int, bool& settled)
{
    settled = false;
    return std::nullopt;
}
#endif

// Grows with every write of the program, through any store.
std::uint64_t& programWrites()
{
    thread_local std::uint64_t writes = 0;
    return writes;
}

// Reads the whole file into bytes, also when it grows while it is read.
bool readAll(QFile& file, std::string& bytes)
{
    std::size_t got = 0;
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)) + 1);
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qint64 n = file.read(bytes.data() + got, static_cast<qint64>(bytes.size() - got));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

void load(FileReading& r, const QString& path)
{
    const bool hadBytes = r.result == FileReading::Result::Read;
    r.stamp = {};
    r.stampTrusted = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        r.result = file.exists() ? FileReading::Result::Unreadable : FileReading::Result::Missing;
        r.bytes.clear();
        r.dropIndex();
        return;
    }
    bool settled = false;
    if (const auto stamp = stampOfOpenFile(file.handle(), settled)) {
        r.stamp = *stamp;
        r.stampTrusted = settled;
    }
    thread_local std::string fresh;
    if (!readAll(file, fresh)) {
        r.result = FileReading::Result::Unreadable;
        r.stampTrusted = false;
        r.bytes.clear();
        r.dropIndex();
        return;
    }
    r.result = FileReading::Result::Read;
    // A file read again as it was (it was written a moment ago) keeps its sorted-out lines.
    if (hadBytes && fresh == r.bytes)
        return;
    r.bytes.swap(fresh);
    r.dropIndex();
}

} // namespace

const ProfileIndex& FileReading::index()
{
    if (!index_) {
        const std::string_view text(bytes);
        index_ = std::make_unique<ProfileIndex>(text.substr(profileBomLength(text)));
    }
    return *index_;
}

namespace {

std::uint64_t& turnCount()
{
    thread_local std::uint64_t turns = 0;
    return turns;
}

// Each event the loop hands out starts a step of its own, also when one pass of the loop hands
// out several.
class StepWatch final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (event->spontaneous() || type == QEvent::Timer || type == QEvent::MetaCall ||
            type == QEvent::SockAct)
            ++turnCount();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::uint64_t eventLoopTurn()
{
    std::uint64_t& turns = turnCount();
    thread_local QPointer<QAbstractEventDispatcher> watched;
    QCoreApplication* app = QCoreApplication::instance();
    QAbstractEventDispatcher* dispatcher = app ? QAbstractEventDispatcher::instance() : nullptr;
    if (!dispatcher || app->thread() != QThread::currentThread())
        return ++turns;
    if (watched != dispatcher) {
        // Every pass of an event loop, nested ones and modal message boxes included, announces
        // itself with one of these before it handles anything.
        watched = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { ++turnCount(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [] { ++turnCount(); });
        auto* watch = new StepWatch;
        watch->setParent(app);
        app->installEventFilter(watch);
        ++turns;
    }
    return turns;
}

FileReading& currentReading(FileReading& r, const QString& path)
{
    const std::uint64_t turn = eventLoopTurn();
    if (r.valid && r.writes == programWrites()) {
        if (r.turn == turn)
            return r;
        if (r.stampTrusted) {
            const auto now = statPath(path);
            if (now && *now == r.stamp) {
                r.turn = turn;
                return r;
            }
        }
    }
    load(r, path);
    r.valid = true;
    r.turn = turn;
    r.writes = programWrites();
    return r;
}

void FileReading::replaceBytes(std::string fresh, const ProfileIndex::Edit& edit)
{
    fresh.swap(bytes); // the old bytes stay until the index has moved onto the new ones
    const std::string_view text(bytes);
    if (index_ && !index_->edited(text.substr(profileBomLength(text)), edit))
        index_.reset();
}

void wroteReading(FileReading& r, std::string bytes, const ProfileIndex::Edit& edit)
{
    r.replaceBytes(std::move(bytes), edit);
    r.result = FileReading::Result::Read;
    // Just written, so its times cannot tell a change made right after: later steps read it again,
    // and its stamp is never asked for.
    r.stamp = {};
    r.stampTrusted = false;
    r.valid = true;
    r.turn = eventLoopTurn();
    r.writes = ++programWrites();
}

void forgetReading(FileReading& r)
{
    r.valid = false;
    ++programWrites();
}

} // namespace velmora
