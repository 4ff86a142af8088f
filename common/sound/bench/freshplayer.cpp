// A fresh process that plays one sound file a number of times with MPlay,
// each time as the last one ends, for recordings of what a start sounds like:
//   freshplayer <patience> <sound> <times>
// A window holding the player shows first, as the programs start. The first
// sound is asked once the player's back end is up and at rest, or after
// patience milliseconds, and "asked <steadyms>" is printed then, after a
// note when the back end was not at rest. Once the back end rests after the
// last end, "done" is printed; the program ends when its standard input
// closes, so that what the back end still has on its way is heard.

#include "mplay.h"
#include "steadyms.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <phonon/mediaobject.h>

#include <cstdio>

namespace {
bool atrest(const Phonon::MediaObject *media)
{
    return !media->outputPaths().isEmpty() && media->state() == Phonon::StoppedState;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QFile file(args.value(2));
    const int times = args.value(3).toInt();
    if (args.size() != 4 || times < 1 || !file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "usage: freshplayer <patience> <sound> <times>\n";
        return 2;
    }
    QWidget window;
    MPlay player(&window);
    player.addsound(file.readAll());
    window.show();
    const auto *media = player.findChild<Phonon::MediaObject *>();
    const bool ready = QTest::qWaitFor([media] { return atrest(media); }, args.value(1).toInt());
    int ends = 0;
    QObject::connect(&player, &MPlay::playstopped, [&] {
        if (++ends < times)
            player.playindex(0);
    });
    QTextStream(stdout) << (ready ? "" : "back end not at rest; ") << "asked "
                        << QString::number(steadyms(), 'f', 1) << Qt::endl;
    player.playindex(0);
    if (!QTest::qWaitFor([&] { return ends == times && atrest(media); }, 60000))
        return 1;
    QTextStream(stdout) << "done" << Qt::endl;
    while (std::getchar() != EOF) {
    }
    return 0;
}
