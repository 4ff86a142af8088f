// The bookmaker's end while the sound server stalls:
//   bookmakerclosing <folder> <sound>
// opens a project of three words in the material folder, whose first word's
// sound is the file sound, and plays it from the words page; 1.5 s later
// prints "ready ended" if it has ended, else "ready playing". A line on
// standard input then closes the window, as a window manager does, and the
// bookmaker ends as the program does: the close saves the project, the event
// loop quits, then the window goes.

#include "bookmakerfiles.h"
#include "closeoninput.h"
#include "widget.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScopedPointer>
#include <QTest>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.value(1);
    if (args.size() != 3 || !bookmakerfiles::writeproject(folder, 3, 2, 1)
        || !QFile::copy(args.at(2), folder + QStringLiteral("/w1.mp3"))) {
        QTextStream(stderr) << "usage: bookmakerclosing <folder> <sound>\n";
        return 2;
    }
    bookmakerfiles::setmaterial(folder);
    QScopedPointer<Widget> window(new Widget);
    if (!QTest::qWaitForWindowExposed(window.data()))
        return 1;
    window->findChild<QPushButton *>(QStringLiteral("pushButton_23"))->click();
    window->findChild<QListWidget *>(QStringLiteral("listWidget"))->setCurrentRow(0);
    bool ended = false;
    QObject::connect(window->findChild<MPlay *>(), &MPlay::playstopped, [&ended] { ended = true; });
    window->findChild<QPushButton *>(QStringLiteral("pushButton_34"))->click();
    QTest::qWait(1500);
    QTextStream(stdout) << "ready " << (ended ? "ended" : "playing") << Qt::endl;
    const int code = execclosingoninput(window.data());
    window.reset();
    return code;
}
