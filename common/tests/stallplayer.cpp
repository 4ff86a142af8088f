// A program's window holding a player, driven line by line while a test
// stalls its sound server:
//   stallplayer <sound>
// Once the window has shown, the sound is played to its end and the
// player's process is up (a first sound dropped on a busy machine restarts
// it), and "up" is printed. Then, for each line read from
// standard input:
//   play         asks for the sound; "ended <ms>" is printed as it ends,
//                ms after the ask
//   stop, pause  as the programs call them
//   gap          prints "gap <ms>": the longest the window's thread has
//                gone without running its event loop since "up"
//   ready        prints "ready" once the player's process is up, as it is
//                again soon after it was given up, unless the machine is busy
// The program ends when its standard input ends.

#include "mplay.h"
#include "soundprocess.h"
#include "steadyms.h"
#include "stdinlines.h"
#include "threadgap.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile file(app.arguments().value(1));
    if (app.arguments().size() != 2 || !file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "usage: stallplayer <sound>\n";
        return 2;
    }
    QWidget window;
    MPlay player(&window);
    player.addsound(file.readAll());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    bool ended = false;
    double asked = 0;
    QObject::connect(&player, &MPlay::playstopped, [&] {
        ended = true;
        QTextStream(stdout) << "ended " << qRound(steadyms() - asked) << Qt::endl;
    });
    asked = steadyms();
    player.playindex(0);
    const SoundProcess *process = player.findChild<SoundProcess *>();
    if (!QTest::qWaitFor([&ended, process] { return ended && process->isup(); }, 60000))
        return 1;
    QTextStream(stdout) << "up" << Qt::endl;
    const ThreadGap gap;
    const auto command = [&](const QByteArray &line) {
        if (line == "play") {
            asked = steadyms();
            player.playindex(0);
        } else if (line == "stop") {
            player.stop();
        } else if (line == "pause") {
            player.pause();
        } else if (line == "gap") {
            QTextStream(stdout) << "gap " << qRound(gap.longest()) << Qt::endl;
        } else if (line == "ready" && QTest::qWaitFor([process] { return process->isup(); }, 60000)) {
            QTextStream(stdout) << "ready" << Qt::endl;
        }
    };
    const StdinLines lines(command, [&app] { app.quit(); });
    return app.exec();
}
