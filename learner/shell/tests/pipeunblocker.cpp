/*
 * Opens the pipe at path at both ends and closes it again every Interval milliseconds on its own
 * thread; the destructor releases stop, then joins.
 */
#include "pipeunblocker.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Far beyond any step that leaves the pipe alone.
const int Interval = 5000;
} // namespace

PipeUnblocker::PipeUnblocker(const QString &path)
    : name(QFile::encodeName(path))
    , thread(&PipeUnblocker::run, this)
{
}

PipeUnblocker::~PipeUnblocker()
{
    stop.release();
    thread.join();
}

void PipeUnblocker::run()
{
    while (!stop.tryAcquire(1, Interval)) {
        const int ends = open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (ends >= 0)
            close(ends);
    }
}
