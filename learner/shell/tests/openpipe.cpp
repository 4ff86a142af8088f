#include "openpipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenPipe::OpenPipe(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat at;
    // A pipe opened for reading and writing at once does not wait for the other end.
    if (lstat(name.constData(), &at) == 0 && S_ISFIFO(at.st_mode))
        ends = open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

OpenPipe::~OpenPipe()
{
    if (ends >= 0)
        close(ends);
}
