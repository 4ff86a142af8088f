/*
 * Starts programs as child processes that die with their starter: the constructor records this
 * process's id, and setupChildProcess, running in the child before the program starts, asks for
 * SIGKILL on the parent's death and exits with 127 when the parent is no longer that process.
 */
#include "companionprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

CompanionProcess::CompanionProcess(QObject *parent)
    : QProcess(parent)
    , starter(::getpid())
{
}

QString CompanionProcess::find(const QString &name, const QString &built)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // The built path wins only when it is executable and nothing executable sits beside the
    // running program.
    return QFileInfo(built).isExecutable() && !QFileInfo(beside).isExecutable() ? built : beside;
}

// The parent may have ended before the signal was asked for.
void CompanionProcess::setupChildProcess()
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != starter)
        ::_exit(127);
}
