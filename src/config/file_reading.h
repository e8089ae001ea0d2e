#pragma once

// The one reading of config.ini that every store of the path shares, and the writes of the step
// that have not reached the file yet.
//
// Reads: a reading serves every read until the event loop next turns: the reads of one synchronous
// step (no event handled between them) see the file at one instant. After that it serves again only
// when the file is, by its status, the very file that was read: same device, inode, size and
// modification and change times, and those times already lay well in the past when it was read.
// A change made later, by anyone, gives the file a later time, so it is seen; a change made
// within the file system's time granularity of the reading would not show in the times, and such a
// recent file is read again at every step instead. A config.ini that is not a regular file (a FIFO,
// a device) is never opened: it reads as unreadable.
//
// Writes: a write edits the reading at once, so the next read through any store sees it, and is
// kept as a key edit. The edits of one synchronous step reach the file together, as one rewrite,
// when the step ends: when the interface thread's event loop is about to wait or wakes (nested
// loops and modal message boxes included), when the application is about to quit, when the last
// store of the path goes, or when flushed; the events one pass of the loop hands out between two
// waits share that rewrite. Without an event loop to end the steps (no application object, or a
// thread other than the application's) every write is a step of its own and reaches the file at
// once. A rewrite that would leave the file's bytes as they are is not made. When the file changed
// since it was read (another program wrote it during the step), it is read again and the step's
// edits are applied to what it holds now, so that change is kept. An unreadable file takes no
// edits; a folder that can take no new file, with a config.ini that cannot be written in place,
// refuses them at once. A rewrite that fails is forgotten: the next read reads the file.
//
// The store is used from one thread (the interface's).

#include "profile_index.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// One write: the key line's names and value as they are written (one line each, the value quoted
// where it must be).
struct KeyEdit {
    std::string section, key, value;
};

struct FileReading {
    explicit FileReading(QString path) : path(std::move(path)) {}

    const QString path;
    // What the file was when last read.
    enum class Result { Missing, Unreadable, Read };
    Result result = Result::Missing;
    // The file as read, with the step's edits applied.
    std::string bytes;

    // The lines of bytes, after any byte-order mark; sorted out on first use.
    const ProfileIndex& index();
    // The bytes changed: the lines are sorted out again when next asked for.
    void dropIndex() { index_.reset(); }
    // Applies one write to bytes and the index.
    void apply(const KeyEdit& edit);

    // How far the reading may serve.
    bool valid = false;
    std::uint64_t turn = 0;
    bool stampTrusted = false;
    FileStamp stamp;

    // The step's writes not in the file yet, in order, and what the file held as read while there
    // are any.
    std::vector<KeyEdit> edits;
    std::string fileBytes;

private:
    std::unique_ptr<ProfileIndex> index_;
};

// The reading every store of that file shares; the last store to let it go writes its edits.
std::shared_ptr<FileReading> sharedReading(const QString& path);
// The reading as this read may use it, reading the file into r when it must.
FileReading& currentReading(FileReading& r);
// One write: into the reading at once, into the file when the step ends.
void writeKey(FileReading& r, KeyEdit edit);
// Writes the step's edits to the file now, as one rewrite (none when nothing changed).
void flushReading(FileReading& r);

// A count that grows every time the interface thread's event loop turns; with no event loop, at
// every call, so then no two reads share a reading by their step.
std::uint64_t eventLoopTurn();

} // namespace velmora
