// A fresh process that plays one sound file a number of times with MPlay,
// each time as the last one ends, for recordings of what a start sounds like:
//   freshplayer <delay> <sound> <times>
// A window holding the player shows first, as the programs start; delay
// milliseconds after it showed, as a user's first click, the first sound is
// asked for and "asked <steadyms>" printed. Once the last sound has ended,
// "done" is printed; the program ends when its standard input closes, so
// that what the back end still has on its way is heard. With "held" for a
// delay, the sound is asked for once as soon as the window has shown, while
// the sound server is held, and "held" printed once it has ended; a line on
// standard input then goes on as delay 0.

#include "mplay.h"
#include "steadyms.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

namespace {
// Runs the event loop until standard input can be read.
bool waitforline()
{
    bool came = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        came = true;
    });
    return QTest::qWaitFor([&came] { return came; }, 60000);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QFile file(args.value(2));
    const int times = args.value(3).toInt();
    if (args.size() != 4 || times < 1 || !file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "usage: freshplayer <delay> <sound> <times>\n";
        return 2;
    }
    QWidget window;
    MPlay player(&window);
    player.addsound(file.readAll());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    int ends = 0;
    if (args.at(1) == QLatin1String("held")) {
        QObject::connect(&player, &MPlay::playstopped, [&ends] { ++ends; });
        player.playindex(0);
        if (!QTest::qWaitFor([&ends] { return ends == 1; }, 60000))
            return 1;
        QObject::disconnect(&player, &MPlay::playstopped, nullptr, nullptr);
        ends = 0;
        QTextStream(stdout) << "held" << Qt::endl;
        if (!waitforline())
            return 1;
    } else {
        QTest::qWait(args.value(1).toInt());
    }
    QObject::connect(&player, &MPlay::playstopped, [&] {
        if (++ends < times)
            player.playindex(0);
    });
    QTextStream(stdout) << "asked " << QString::number(steadyms(), 'f', 1) << Qt::endl;
    player.playindex(0);
    if (!QTest::qWaitFor([&] { return ends == times; }, 60000))
        return 1;
    QTextStream(stdout) << "done" << Qt::endl;
    while (std::getchar() != EOF) {
    }
    return 0;
}
