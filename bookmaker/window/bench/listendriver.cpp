// The bookmaker's 试听 while a bench stalls the sound server, or heard
// from a fresh start:
//   bookmakerlisten <folder> <sound> [<times>]
// opens a project of three words in the material folder, whose first word's
// sound is a copy of the file sound, and shows its words page. Without times, it
// presses 试听 at once and then every 1.5 s, each press asking for the sound
// anew; a line on standard input, or its end, ends it with "gap <ms> presses
// <n> ends <n>": the longest the window's thread stopped once it had shown,
// the presses and the sounds that ended (playstopped). With times, for
// soundstarts, it presses 试听 1.5 s after the window showed, printing
// "asked <steadyms>", and again as each sound ends, times in all; after the
// last end it prints "done" and ends when its standard input closes.

#include "bookmakerfiles.h"
#include "closeoninput.h"
#include "steadyms.h"
#include "threadgap.h"
#include "widget.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopedPointer>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {
const int PressInterval = 1500;
QTextStream out(stdout);

int stalls(QPushButton *listen, const int &ends, const ThreadGap &gap)
{
    int presses = 0;
    const auto press = [&] {
        ++presses;
        listen->click();
    };
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, press);
    press();
    presser.start(PressInterval);
    execuntilinput();
    out << "gap " << qRound(gap.longest()) << " presses " << presses << " ends " << ends << Qt::endl;
    return 0;
}

int readings(QPushButton *listen, const int &ends, MPlay *player, int times)
{
    QTest::qWait(PressInterval);
    QObject::connect(player, &MPlay::playstopped, listen, [&ends, listen, times] {
        if (ends < times)
            listen->click();
    });
    out << "asked " << QString::number(steadyms(), 'f', 1) << Qt::endl;
    listen->click();
    if (!QTest::qWaitFor([&] { return ends >= times; }, 60000))
        return 1;
    out << "done" << Qt::endl;
    while (std::getchar() != EOF) {
    }
    return 0;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.value(1);
    const QString copy = folder + QStringLiteral("/w1.mp3");
    QFile::remove(copy);
    if (args.size() < 3 || args.size() > 4 || !bookmakerfiles::writeproject(folder, 3, 2, 1)
        || !QFile::copy(args.at(2), copy)) {
        QTextStream(stderr) << "usage: bookmakerlisten <folder> <sound> [<times>]\n";
        return 2;
    }
    bookmakerfiles::setmaterial(folder);
    QScopedPointer<Widget> window(new Widget);
    if (!QTest::qWaitForWindowExposed(window.data()))
        return 1;
    const ThreadGap gap;
    window->findChild<QPushButton *>(QStringLiteral("pushButton_23"))->click();
    window->findChild<QListWidget *>(QStringLiteral("listWidget"))->setCurrentRow(0);
    int ends = 0;
    MPlay *player = window->findChild<MPlay *>();
    QObject::connect(player, &MPlay::playstopped, [&ends] { ++ends; });
    QPushButton *listen = window->findChild<QPushButton *>(QStringLiteral("pushButton_34"));
    return args.size() == 4 ? readings(listen, ends, player, args.at(3).toInt()) : stalls(listen, ends, gap);
}
