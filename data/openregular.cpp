/*
 * Opens the path read-only without blocking and hands the descriptor to file only after fstat on
 * that same descriptor shows a regular file; otherwise it closes it.
 */
#include "openregular.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openregular(QFile &file, const QString &path, int flags)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (descriptor < 0)
        return false;
    struct stat opened;
    if (fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode)
        && file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    close(descriptor);
    return false;
}
