#include "userlock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A learner logging out removes its file; a name that keeps naming another
// file after as many tries is taken by learners that keep coming and going.
const int Tries = 4;
// A learner's lock file is empty, or holds an earlier learner's few short
// lines (process id, program, host and two ids). A larger file at the name
// is no learner's and stays.
const off_t LargestLock = 1024;
// No link is followed, and nothing that is not a regular file blocks.
const int Flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
// Readable to all, whatever the umask: another account's learner opens the
// lock for reading, which is all flock needs.
const mode_t Mode = 0644;
} // namespace

UserLock::UserLock(const QString &path)
    : name(QFile::encodeName(path))
{
    // A holder logging out may remove the file between its opening and its
    // locking here: then the name names another file, or none.
    for (int tries = 0; tries < Tries; ++tries) {
        if (!take() || named())
            return;
        close(descriptor);
        descriptor = -1;
    }
    held = true;
}

UserLock::~UserLock()
{
    if (descriptor < 0)
        return;
    // Removed while still locked, so that whoever locks it next sees the name
    // changed and starts again.
    struct stat file;
    if (fstat(descriptor, &file) == 0 && file.st_size <= LargestLock && named())
        unlink(name.constData());
    close(descriptor);
}

// Opens and locks the file at the name; false when there is no lock to hold.
bool UserLock::take()
{
    descriptor = open(name.constData(), O_CREAT | O_EXCL | Flags, Mode);
    if (descriptor >= 0)
        fchmod(descriptor, Mode);
    else if (errno == EEXIST)
        descriptor = open(name.constData(), Flags);
    if (descriptor < 0)
        return false;
    struct stat file;
    const bool regular = fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode);
    if (regular && flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    held = regular && errno == EWOULDBLOCK;
    close(descriptor);
    descriptor = -1;
    return false;
}

// Whether the name still names the file held.
bool UserLock::named() const
{
    struct stat locked;
    struct stat at;
    return fstat(descriptor, &locked) == 0 && lstat(name.constData(), &at) == 0 && locked.st_dev == at.st_dev
        && locked.st_ino == at.st_ino;
}
