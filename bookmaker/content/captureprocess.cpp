#include "captureprocess.h"

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

CaptureProcess::CaptureProcess(QObject *parent)
    : QProcess(parent)
    , starter(::getpid())
{
}

// The parent may have ended before the signal was asked for.
void CaptureProcess::setupChildProcess()
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != starter)
        ::_exit(127);
}
