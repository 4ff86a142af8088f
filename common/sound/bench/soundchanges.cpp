// Prints what is heard when a sound playing is replaced, stopped or paused
// at moments through it (tests/soundchange.h): how long the old sound went
// on after the change and when the new one began, in milliseconds, and how
// much of the new one was heard. Prints figures; asserts nothing.
//   soundchanges [runs]
// The PulseAudio server is the one PULSE_SERVER names; its null sink is
// recorded.

#include "soundchange.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
struct Case {
    SoundChange::Kind kind;
    double seconds;
    double at;
};

const char *name(SoundChange::Kind kind)
{
    return kind == SoundChange::Replace ? "replaced" : kind == SoundChange::Stop ? "stopped" : "paused";
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = qMax(1, app.arguments().value(1).toInt());
    QTemporaryDir folder;
    const QString high = folder.filePath(QStringLiteral("new.mp3"));
    if (!SoundChange::writetone(high, SoundChange::High, 1)) {
        out << "sox and lame did not make the sounds\n";
        return 1;
    }
    const QList<Case> cases = {{SoundChange::Replace, 3, 500},   {SoundChange::Replace, 3, 1200},
                               {SoundChange::Replace, 3, 1800},  {SoundChange::Replace, 3, 2400},
                               {SoundChange::Stop, 3, 1800},     {SoundChange::Pause, 3, 1800},
                               {SoundChange::Replace, 10, 1800}, {SoundChange::Replace, 10, 8500},
                               {SoundChange::Stop, 10, 9200}};
    for (int run = 1; run <= runs; ++run) {
        for (const Case &one : cases) {
            const QString low = folder.filePath(QStringLiteral("old%1.mp3").arg(one.seconds));
            if (!QFile::exists(low) && !SoundChange::writetone(low, SoundChange::Low, one.seconds)) {
                out << "sox and lame did not make the sounds\n";
                return 1;
            }
            const SoundChange change = SoundChange::run(one.kind, low, one.at, high);
            out << QStringLiteral("run %1: %2 s sound %3 %4 s after the ask: %5\n")
                       .arg(run).arg(one.seconds).arg(QString::fromLatin1(name(one.kind))).arg(one.at / 1000)
                       .arg(change.describe());
            out.flush();
        }
    }
    return 0;
}
