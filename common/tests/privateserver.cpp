/*
 * Drives a PulseAudio server through the shell script PULSESCRIPT, given a command, the temporary
 * folder and a source. pause and resume signal the process whose id the server wrote into that
 * folder, and answers polls the server with pactl.
 */
#include "privateserver.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <signal.h>

bool PrivateServer::script(const char *command, const char *source)
{
    // False without running anything when the temporary folder could not be made; otherwise true
    // only if the script exits with 0.
    return dir.isValid()
        && QProcess::execute(QStringLiteral("sh"),
                             {QStringLiteral(PULSESCRIPT), QLatin1String(command), dir.path(), QLatin1String(source)})
        == 0;
}

bool PrivateServer::start(const char *source)
{
    return script("start", source);
}

bool PrivateServer::stop()
{
    return script("stop");
}

// The server writes its process id under XDG_RUNTIME_DIR, the folder.
bool PrivateServer::signal(int number)
{
    QFile file(dir.filePath(QStringLiteral("pulse/pid")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const pid_t pid = file.readAll().trimmed().toInt(&ok);
    // A pid of 0 or below would make kill signal a process group, so only a parsed positive id is
    // signalled.
    return ok && pid > 0 && kill(pid, number) == 0;
}

bool PrivateServer::pause()
{
    return signal(SIGSTOP);
}

bool PrivateServer::resume()
{
    return signal(SIGCONT);
}

bool PrivateServer::answers() const
{
    return QTest::qWaitFor(
        [this] {
            QProcess pactl;
            pactl.start(QStringLiteral("pactl"), {QStringLiteral("-s"), address(), QStringLiteral("info")});
            // Each pactl try gets up to 10 s, and the tries go on for up to 20 s in all; a try
            // counts only on a normal exit with code 0.
            return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
        },
        20000);
}

QString PrivateServer::address() const
{
    return QStringLiteral("unix:") + dir.filePath(QStringLiteral("native"));
}

QString PrivateServer::filePath(const QString &name) const
{
    return dir.filePath(name);
}
