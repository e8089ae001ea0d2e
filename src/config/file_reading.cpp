#include "file_reading.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <map>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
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

// Reads the whole file into bytes, also when it grows while it is read. A FIFO or a device is never
// opened (opening a FIFO waits for a writer; opening a port may raise its lines): it is unreadable,
// and so is a file that turns into one between the look and the opening.
FileReading::Result readFile(const QString& path, std::string& bytes, FileStamp& stamp, bool& settled)
{
    settled = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileReading::Result::Missing
                                                   : FileReading::Result::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileReading::Result::Unreadable;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileReading::Result::Missing : FileReading::Result::Unreadable;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileReading::Result::Unreadable;
    }
    stamp = stampOf(st);
    const std::int64_t nowNs = std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    settled = nowNs - std::max(stamp.modifiedNs, stamp.changedNs) >= kSettledNs;
    std::size_t got = 0;
    bytes.resize(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1);
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            settled = false;
            return FileReading::Result::Unreadable;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return FileReading::Result::Read;
}

// Whether a rewrite can succeed: a new file in the folder, or config.ini written in place.
bool mayWrite(const FileReading& r)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(r.path).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return true;
    return r.result == FileReading::Result::Read &&
           ::faccessat(AT_FDCWD, QFile::encodeName(r.path).constData(), W_OK, AT_EACCESS) == 0;
}
#else
// Without the file's status every step reads the file.
std::optional<FileStamp> statPath(const QString&)
{
    return std::nullopt;
}

FileReading::Result readFile(const QString& path, std::string& bytes, FileStamp&, bool& settled)
{
    settled = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? FileReading::Result::Unreadable : FileReading::Result::Missing;
    const QByteArray all = file.readAll();
    bytes.assign(all.constData(), static_cast<std::size_t>(all.size()));
    return FileReading::Result::Read;
}

bool mayWrite(const FileReading&)
{
    return true;
}
#endif

// Reads the file into r again; the step's edits are applied to what it holds now.
void reload(FileReading& r)
{
    thread_local std::string fresh;
    FileStamp stamp;
    bool settled = false;
    const FileReading::Result result = readFile(r.path, fresh, stamp, settled);
    r.stamp = result == FileReading::Result::Read ? stamp : FileStamp{};
    r.stampTrusted = result == FileReading::Result::Read && settled;
    if (result != FileReading::Result::Read)
        fresh.clear();
    // A file read again as it was (it was written a moment ago) keeps its sorted-out lines.
    const std::string& asRead = r.edits.empty() ? r.bytes : r.fileBytes;
    if (result == r.result && fresh == asRead)
        return;
    r.result = result;
    r.dropIndex();
    if (result == FileReading::Result::Unreadable) {
        r.bytes.clear();
        r.fileBytes.clear();
        r.edits.clear(); // never written
        return;
    }
    r.bytes.swap(fresh);
    if (r.edits.empty())
        return;
    r.fileBytes = r.bytes;
    for (const KeyEdit& edit : r.edits)
        r.apply(edit);
}

std::uint64_t& turnCount()
{
    thread_local std::uint64_t turns = 0;
    return turns;
}

// The readings by the absolute path of their file.
std::map<QString, std::weak_ptr<FileReading>>& readings()
{
    static auto* all = new std::map<QString, std::weak_ptr<FileReading>>;
    return *all;
}

void flushAll()
{
    for (const auto& entry : readings())
        if (const std::shared_ptr<FileReading> r = entry.second.lock())
            flushReading(*r);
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

thread_local QPointer<QAbstractEventDispatcher> watchedDispatcher;

// Whether this thread's event loop ends the steps (and so writes their edits).
bool stepsEndInTheEventLoop()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && watchedDispatcher && app->thread() == QThread::currentThread() &&
           watchedDispatcher == QAbstractEventDispatcher::instance();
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

void FileReading::apply(const KeyEdit& e)
{
    // The byte-order mark stays in front; the lines after it are edited at the offsets of the
    // index, which count from after the mark.
    const ProfileIndex& lines = index();
    const std::size_t bom = profileBomLength(bytes), textSize = bytes.size() - bom;
    const ProfileIndex::Section* found = lines.section(e.section);
    const ProfileIndex::KeyLine* line = found ? lines.key(*found, e.key) : nullptr;
    ProfileIndex::Edit edit{line ? line->from : found ? found->lastLineEnd : textSize, 0, {}, found, line};
    const std::string_view eol = lines.lineEndAt(edit.at);
    std::string added;
    if (line) {
        added = e.key + "=" + e.value;
        if (line->to > line->from && lines.breakAt(line->to - 1))
            added += eol;
        edit.removed = line->to - line->from;
        if (std::string_view(bytes).substr(bom + edit.at, edit.removed) == added)
            return; // stored as it is
    } else {
        // A last line without its break gets one before anything is added after it.
        if (edit.at > 0 && edit.at == textSize && !lines.breakAt(textSize - 1))
            added = eol;
        if (!found)
            added += "[" + e.section + "]" + std::string(eol);
        added += e.key + "=" + e.value + std::string(eol);
    }
    edit.added = added;
    bytes.replace(bom + edit.at, edit.removed, added);
    const std::string_view text(bytes);
    if (!index_->edited(text.substr(bom), edit))
        index_.reset();
}

std::shared_ptr<FileReading> sharedReading(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    auto& all = readings();
    if (const auto it = all.find(key); it != all.end())
        if (std::shared_ptr<FileReading> r = it->second.lock())
            return r;
    std::shared_ptr<FileReading> r(new FileReading(path), [key](FileReading* gone) {
        flushReading(*gone);
        auto& all = readings();
        if (const auto it = all.find(key); it != all.end() && it->second.expired())
            all.erase(it);
        delete gone;
    });
    all[key] = r;
    return r;
}

std::uint64_t eventLoopTurn()
{
    std::uint64_t& turns = turnCount();
    QCoreApplication* app = QCoreApplication::instance();
    QAbstractEventDispatcher* dispatcher = app ? QAbstractEventDispatcher::instance() : nullptr;
    if (!dispatcher || app->thread() != QThread::currentThread())
        return ++turns;
    if (watchedDispatcher != dispatcher) {
        // Every pass of an event loop, nested ones and modal message boxes included, announces
        // itself with one of these before it handles anything; the step before it has ended.
        watchedDispatcher = dispatcher;
        const auto stepEnded = [] {
            ++turnCount();
            flushAll();
        };
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, stepEnded);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, stepEnded);
        QObject::connect(app, &QCoreApplication::aboutToQuit, flushAll);
        auto* watch = new StepWatch;
        watch->setParent(app);
        app->installEventFilter(watch);
        ++turns;
    }
    return turns;
}

FileReading& currentReading(FileReading& r)
{
    const std::uint64_t turn = eventLoopTurn();
    if (r.valid) {
        if (r.turn == turn)
            return r;
        if (r.stampTrusted) {
            const auto now = statPath(r.path);
            if (now && *now == r.stamp) {
                r.turn = turn;
                return r;
            }
        }
    }
    reload(r);
    r.valid = true;
    r.turn = turn;
    return r;
}

void writeKey(FileReading& r, KeyEdit edit)
{
    currentReading(r);
    // An existing file that cannot be read is left as it is, since writing it would replace
    // everything in it by the step's keys.
    if (r.result == FileReading::Result::Unreadable)
        return;
    if (r.edits.empty()) {
        if (!mayWrite(r))
            return; // refused, as the rewrite would be
        r.fileBytes = r.bytes;
    }
    r.apply(edit);
    r.edits.push_back(std::move(edit));
    if (!stepsEndInTheEventLoop())
        flushReading(r);
}

void flushReading(FileReading& r)
{
    if (r.edits.empty())
        return;
    // Another program may have written the file during the step: then its change is kept and the
    // edits go onto it.
    const auto now = statPath(r.path);
    if (!r.stampTrusted || !now || *now != r.stamp)
        reload(r);
    r.edits.clear();
    std::string asRead;
    asRead.swap(r.fileBytes);
    if (r.result == FileReading::Result::Unreadable ||
        (r.result == FileReading::Result::Read && r.bytes == asRead))
        return;

    QSaveFile out(r.path);
    // Where the folder takes no new file but config.ini itself is writable, write it in place.
    out.setDirectWriteFallback(true);
    const auto size = static_cast<qint64>(r.bytes.size());
    if (!out.open(QIODevice::WriteOnly) || out.write(r.bytes.data(), size) != size || !out.commit()) {
        // Not written, or (in place) only partly: what the file holds is unknown, so the next
        // read reads it.
        out.cancelWriting();
        r.valid = false;
        return;
    }
    r.result = FileReading::Result::Read;
    // Just written, so its times cannot tell a change made right after: later steps read it again.
    r.stamp = {};
    r.stampTrusted = false;
}

} // namespace velmora
