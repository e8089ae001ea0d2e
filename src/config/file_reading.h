#pragma once

// One reading of config.ini shared by the reads that may share it, so a window's load or one unit
// of a batch reads the file once instead of once per key.
//
// A reading serves every read until the event loop next turns: the reads of one synchronous step
// (no event handled between them) see the file at one instant. After that it serves again only
// when the file is, by its status, the very file that was read: same device, inode, size and
// modification and change times, and those times already lay well in the past when it was read.
// A change made later, by anyone, gives the file a later time, so it is seen; a change made
// within the file system's time granularity of the reading would not show in the times, and such a
// recent file is read again at every step instead. Every write of this program replaces the
// reading with what it wrote.

#include "profile_index.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct FileReading {
    enum class Result { Missing, Unreadable, Read };
    Result result = Result::Missing;
    std::string bytes;

    // The lines of bytes, after any byte-order mark; sorted out on first use.
    const ProfileIndex& index();
    // The bytes changed: the lines are sorted out again when next asked for.
    void dropIndex() { index_.reset(); }
    // The bytes became bytes by the edit: the index follows it where it can.
    void replaceBytes(std::string bytes, const ProfileIndex::Edit& edit);

    // How far the reading may serve.
    bool valid = false;
    std::uint64_t turn = 0;
    std::uint64_t writes = 0; // the program's writes to any store as it was taken
    bool stampTrusted = false;
    FileStamp stamp;

private:
    std::unique_ptr<ProfileIndex> index_;
};

// The reading of the file at path that this read may use, reading the file into r when it must.
// A write through another store of the program also makes it read again.
FileReading& currentReading(FileReading& r, const QString& path);
// This program wrote bytes to the file, made from what r held by the edit: they are what the next
// reads through r see.
void wroteReading(FileReading& r, std::string bytes, const ProfileIndex::Edit& edit);
// What the file holds is unknown (a write failed midway): the next read reads it.
void forgetReading(FileReading& r);

// A count that grows every time the interface thread's event loop turns; with no event loop, at
// every call, so then no two reads share a reading by their step.
std::uint64_t eventLoopTurn();

} // namespace velmora
