// Presses the record button's recorder against a sound server of its own
// and prints, for each press, how long it held the thread, what it said and,
// for a recording held 2 s, how long its MP3 lasts:
//   recordbench answering        the server answers throughout
//   recordbench absent           pressed before the server is up, then after
//   recordbench stopped          pressed while the server is stopped (SIGSTOP,
//                                resumed 4 s later), then after
//   recordbench restarted <s>    a recording, the server killed and started
//                                again s seconds later, then a press, and one
//                                more 5 s later
//   recordbench killedwhile      the server killed 1 s into a recording
//   recordbench stoppedwhile     the server stopped 1 s into a recording and
//                                resumed 4 s later
// One process a case: the recorder's sound engine may be one per process.

#include "mrecord.h"
#include "mythread.h"
#include "privateserver.h"
#include "soundcheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <signal.h>

#include <functional>
#include <thread>

namespace {
QTextStream out(stdout);

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Resumes the server after 4 s, on a thread of its own.
void resumelater(PrivateServer &server)
{
    std::thread([&server] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        server.resume();
    }).detach();
}

// One press to start, 2 s of recording with midway done after 1 s, one press
// to stop, and the encoding.
void press(MRecord &recorder, const PrivateServer &server, const QString &when,
           const std::function<void()> &midway = [] {})
{
    static int presses = 0;
    const QString mp3 = server.filePath(QStringLiteral("w%1.mp3").arg(++presses));
    out << "press " << presses << " (" << when << "): ";
    QElapsedTimer held;
    held.start();
    const bool started = recorder.start(mp3);
    out << "held " << held.elapsed() << " ms";
    if (!started) {
        out << ", \"" << recorder.error() << '"' << Qt::endl;
        return;
    }
    wait(1000);
    midway();
    wait(1000);
    held.restart();
    const bool stopped = recorder.stop();
    out << ", stop held " << held.elapsed() << " ms";
    MyThread encoder;
    encoder.setcmd(QStringLiteral("lame"), recorder.encoderargs(mp3));
    if (!stopped)
        out << ", \"" << recorder.error() << '"';
    else if (encoder.start() && encoder.wait())
        out << ", MP3 of " << soundcheck::seconds(mp3) << " s";
    else
        out << ", encoding failed";
    out << Qt::endl;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString scenario = args.value(1);
    PrivateServer server;
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    MRecord recorder;
    recorder.setpath(server.filePath(QStringLiteral("temp.raw")));
    if (scenario == QLatin1String("absent")) {
        press(recorder, server, QStringLiteral("server absent"));
        server.start();
        press(recorder, server, QStringLiteral("server up"));
    } else if (scenario == QLatin1String("stopped")) {
        server.start();
        server.pause();
        resumelater(server);
        press(recorder, server, QStringLiteral("server stopped"));
        QThread::sleep(5);
        press(recorder, server, QStringLiteral("server resumed"));
    } else if (scenario == QLatin1String("restarted")) {
        server.start();
        press(recorder, server, QStringLiteral("server up"));
        server.stop();
        wait(args.value(2).toInt() * 1000);
        server.start();
        press(recorder, server, QStringLiteral("server back after ") + args.value(2) + QStringLiteral(" s"));
        wait(5000);
        press(recorder, server, QStringLiteral("5 s later"));
    } else if (scenario == QLatin1String("killedwhile")) {
        server.start();
        press(recorder, server, QStringLiteral("killed 1 s into it"), [&server] { server.stop(); });
    } else if (scenario == QLatin1String("stoppedwhile")) {
        server.start();
        press(recorder, server, QStringLiteral("stopped 1 s into it"), [&server] {
            server.pause();
            resumelater(server);
        });
        QThread::sleep(5);
    } else {
        server.start();
        press(recorder, server, QStringLiteral("server up"));
        press(recorder, server, QStringLiteral("again"));
    }
    server.stop();
    return 0;
}
