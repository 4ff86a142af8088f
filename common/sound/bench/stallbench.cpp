// Stalls the sound server (SIGSTOP) while programs ask for sounds, and
// prints the longest each one's window thread stopped. Prints figures;
// asserts nothing.
//   stallbench <runs> <at> <hold> <program> [<program>...]
// Each program is a command line, given as one argument, to which a fresh
// folder and the sound's path are added; it asks for the sound now and then
// until a line on its standard input, then prints "gap <ms> ..." and ends.
// The server of the bench's own (scripts/pulse.sh) is stopped at seconds
// after the program's start and resumed hold seconds later; the program
// goes on for five seconds more. The programs take turns, run by run.

#include "privateserver.h"
#include "sweepsound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {
QTextStream out(stdout);
// How long the program goes on after the stall, asking for sounds.
const int After = 5000;
const int ProgramWait = 60000;

void sleepuntil(const QElapsedTimer &clock, qint64 ms)
{
    QThread::msleep(ulong(qMax<qint64>(0, ms - clock.elapsed())));
}

// The program's last line, or why there is none.
QString run(PrivateServer &server, const QString &command, const QString &sound, double at, double hold)
{
    QTemporaryDir folder;
    QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    environment.insert(QStringLiteral("PHONON_BACKEND"), QStringLiteral("phonon_vlc"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(words.takeFirst(), words << folder.path() << sound);
    sleepuntil(clock, qRound64(at * 1000));
    server.pause();
    sleepuntil(clock, qRound64((at + hold) * 1000));
    server.resume();
    sleepuntil(clock, qRound64((at + hold) * 1000) + After);
    program.write("end\n");
    QString said;
    while (!said.contains(QLatin1Char('\n')) && program.waitForReadyRead(ProgramWait))
        said += QString::fromLocal8Bit(program.readAllStandardOutput());
    program.closeWriteChannel();
    if (!program.waitForFinished(ProgramWait))
        program.kill();
    return said.trimmed().isEmpty() ? QStringLiteral("no answer") : said.trimmed();
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        QTextStream(stderr) << "usage: stallbench <runs> <at> <hold> <program> [<program>...]\n";
        return 2;
    }
    PrivateServer server;
    const QString sound = server.filePath(QStringLiteral("sweep.mp3"));
    if (!server.start() || !sweepsound::write(sound, 0.8, 300, 1500)) {
        QTextStream(stderr) << "the sound server or the sound could not be made\n";
        return 1;
    }
    const double at = args.at(2).toDouble();
    const double hold = args.at(3).toDouble();
    for (int k = 1; k <= args.at(1).toInt(); ++k) {
        for (const QString &command : args.mid(4))
            out << "run " << k << " stopped at " << at << " s for " << hold << " s: " << command << ": "
                << run(server, command, sound, at, hold) << Qt::endl;
    }
    server.stop();
    return 0;
}
