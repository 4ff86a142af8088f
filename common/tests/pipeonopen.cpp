/*
 * Makes every opening of the path land on a fresh fifo: the hook calls swap with the open flags
 * before the opening and release after it, which closes the writers swap opened.
 */
#include "pipeonopen.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeOnOpen::PipeOnOpen(const QString &path)
    : name(QFile::encodeName(path))
    , hook(path, [this](int flags) { swap(flags); }, [this]() { release(); })
{
}

PipeOnOpen::~PipeOnOpen()
{
    release();
}

void PipeOnOpen::swap(int flags)
{
    ++opened;
    const QByteArray pipe = name + ".pipe";
    if (mkfifo(pipe.constData(), 0600) != 0 || rename(pipe.constData(), name.constData()) != 0)
        return;
    // Only an opening for reading and writing at once does not wait.
    if ((flags & O_NONBLOCK) || (flags & O_ACCMODE) == O_RDWR)
        return;
    ++waits;
    // A non-blocking read-write open of a fifo returns at once on Linux and counts as a writer, so
    // the reader's blocking open can return.
    writers.append(open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

void PipeOnOpen::release()
{
    for (int writer : qAsConst(writers))
        close(writer);
    writers.clear();
}
