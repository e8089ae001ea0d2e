/*
 * Checks both steps of explaining a failed opening: the mapping from an errno value to a
 * ChannelOutcome, fed with constants, and the probe that gets the errno from a path, fed with real
 * nodes.
 */
#include "serial/open_errno.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora {
namespace {

TEST(OpenErrno, AbsentNodeOrNoDeviceBehindItIsNoSuchPort)
{
    struct Case {
        const char* name;
        int error;
        ChannelOutcome outcome;
    };
    // The last row is errno 0, a node that opens when probed: it still maps to OtherFailure and
    // not to Done.
    const Case cases[] = {
        {"ENOENT", ENOENT, ChannelOutcome::NoSuchPort},
        {"ENODEV", ENODEV, ChannelOutcome::NoSuchPort},
        {"ENXIO", ENXIO, ChannelOutcome::NoSuchPort},
        {"EIO", EIO, ChannelOutcome::NoSuchPort},
        {"EBUSY", EBUSY, ChannelOutcome::OtherFailure},
        {"EACCES", EACCES, ChannelOutcome::OtherFailure},
        {"EPERM", EPERM, ChannelOutcome::OtherFailure},
        {"EAGAIN", EAGAIN, ChannelOutcome::OtherFailure},
        {"EISDIR", EISDIR, ChannelOutcome::OtherFailure},
        {"EMFILE", EMFILE, ChannelOutcome::OtherFailure},
        {"opens after all", 0, ChannelOutcome::OtherFailure},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcomeOfOpenErrno(c.error), c.outcome) << c.name;
}

TEST(OpenErrno, ComesFromTheNodeItself)
{
    // A directory answers EISDIR to an open for writing, not to a read-only one.
    QTemporaryDir dir;
    EXPECT_EQ(openErrno(dir.filePath(QStringLiteral("missing"))), ENOENT);
    EXPECT_EQ(openErrno(dir.path()), EISDIR);
    EXPECT_EQ(openErrno(QStringLiteral("/dev/null")), 0);
}

} // namespace
} // namespace velmora
