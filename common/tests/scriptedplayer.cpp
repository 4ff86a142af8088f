// A stand-in for the sound player's process (soundplayer) that tells what a
// test has scripted instead of playing:
//   scriptedplayer <lines>...
// Says "up" at its start, then answers each command read with "ok", and
// after the k-th command tells the k-th argument's lines, parted by ';', in
// which "$new" stands for the sound of the last play command and "$old" for
// the one before it; a line "wait <ms>" tells nothing for that long. Ends
// when its standard input ends.

#include "stdinlines.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <unistd.h>

namespace {
void tell(const QByteArray &line)
{
    const QByteArray bytes = line + '\n';
    if (write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        _exit(1);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList script = app.arguments().mid(1);
    int commands = 0;
    QByteArray newsound = "0";
    QByteArray oldsound = "0";
    const auto command = [&](const QByteArray &line) {
        const QList<QByteArray> words = line.split(' ');
        if (words.first() == "play" && words.size() > 1) {
            oldsound = newsound;
            newsound = words.at(1);
        }
        tell("ok");
        const QString lines = script.value(commands++);
        for (const QString &told : lines.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (told.startsWith(QLatin1String("wait ")))
                QThread::msleep(told.mid(5).toULong());
            else
                tell(told.toLatin1().replace("$new", newsound).replace("$old", oldsound));
        }
    };
    tell("up");
    const StdinLines lines(command, [] { _exit(0); });
    return app.exec();
}
