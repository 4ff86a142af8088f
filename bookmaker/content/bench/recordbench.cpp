// Presses the record button's recorder against a sound server of its own
// and prints, for each press, how long it held the thread, what it said and,
// for a recording held 2 s, how long the stop waited for the last samples
// and how long its MP3 lasts:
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
//   recordbench delayed <s> [stalled]
//                                the capture program started s seconds late
//                                (by a wrapper script), a recording held s + 2 s
//                                from a 440 Hz tone in 2 s pieces, or against
//                                the server stopped throughout
//   recordbench lengths <source> [s...]
//                                records for each length held (by default
//                                0.5 0.7 1.2 1.6 4 8 30 s) and prints how long
//                                the stop waited, how long the MP3 lasts and
//                                how much of it is sound; the source is the
//                                server's default: "null" (silence, 50 ms
//                                pieces), "sine" (a 440 Hz tone in 2 s pieces)
//                                or "pipe" (module-pipe-source, fed a 440 Hz
//                                tone at real time); "pipe-external" loads
//                                that into the server PULSE_SERVER names,
//                                PipeWire's for example
// One process a case: the recorder's sound engine may be one per process.

#include "mrecord.h"
#include "mythread.h"
#include "privateserver.h"
#include "soundcheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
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

// One press to start, a recording held hold ms with midway done halfway, one
// press to stop, and the encoding; a message, at the press or later, ends it.
void press(MRecord &recorder, const PrivateServer &server, const QString &when,
           const std::function<void()> &midway = [] {}, int hold = 2000)
{
    static int presses = 0;
    const QString mp3 = server.filePath(QStringLiteral("w%1.mp3").arg(++presses));
    out << "press " << presses << " (" << when << "): ";
    QElapsedTimer held;
    held.start();
    qint64 said = -1;
    const QMetaObject::Connection refused
        = QObject::connect(&recorder, &MRecord::finished, [&held, &said] { said = held.elapsed(); });
    const bool started = recorder.start(mp3);
    const qint64 pressed = held.elapsed();
    out << "held " << pressed << " ms";
    if (started) {
        wait(hold / 2);
        midway();
        wait(hold - hold / 2);
    }
    QObject::disconnect(refused);
    if (!started || said >= 0) {
        out << ", \"" << recorder.error() << "\" " << (said >= 0 ? said : pressed) << " ms after the press" << Qt::endl;
        return;
    }
    held.restart();
    const bool stopped = soundcheck::stopped(recorder);
    out << ", stop waited " << held.elapsed() << " ms";
    MyThread encoder;
    encoder.setcmd(QStringLiteral("lame"), recorder.encoderargs(mp3));
    if (!stopped)
        out << ", \"" << recorder.error() << '"';
    else if (encoder.start() && encoder.wait())
        out << ", MP3 of " << soundcheck::seconds(mp3) << " s, " << soundcheck::soundseconds(mp3) << " s of sound";
    else
        out << ", encoding failed";
    out << Qt::endl;
}
}

// Writes a 440 Hz tone, 8 kHz stereo 16-bit, into the FIFO at real time in
// 10 ms pieces, through a pipe buffer of half a second, until told to end; a
// source that reads late gets the pieces late, none is lost.
void feed(const QString &fifo, const std::atomic<bool> &ending)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return;
    ::fcntl(fd, F_SETPIPE_SZ, 16384);
    QElapsedTimer clock;
    clock.start();
    qint64 frames = 0;
    qint16 piece[80 * 2];
    while (!ending) {
        for (int i = 0; i < 80; ++i)
            piece[2 * i] = piece[2 * i + 1] = qint16(12000 * std::sin(2 * M_PI * 440 * (frames + i) / 8000.0));
        pollfd room {fd, POLLOUT, 0};
        while (!ending && ::poll(&room, 1, 100) == 0) {
        }
        if (ending || ::write(fd, piece, sizeof piece) != qint64(sizeof piece))
            break;
        frames += 80;
        const qint64 due = frames / 8 - clock.elapsed();
        if (due > 0)
            QThread::msleep(quint64(due));
    }
    ::close(fd);
}

// Runs pactl with args; whether it succeeded, and what it printed.
bool pactl(const QStringList &args, QByteArray *printed = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), args);
    const bool ran = process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (printed)
        *printed = process.readAllStandardOutput().trimmed();
    return ran;
}

// Loads a pipe source as the server's default source; its module's number,
// or nothing when it could not be loaded.
QByteArray loadpipe(const QString &fifo)
{
    QByteArray module;
    const bool loaded = pactl({QStringLiteral("load-module"), QStringLiteral("module-pipe-source"),
                               QStringLiteral("source_name=pipesrc"), QStringLiteral("file=") + fifo,
                               QStringLiteral("format=s16le"), QStringLiteral("rate=8000"), QStringLiteral("channels=2")},
                              &module);
    return loaded && pactl({QStringLiteral("set-default-source"), QStringLiteral("pipesrc")}) ? module : QByteArray();
}

void lengths(MRecord &recorder, const PrivateServer &server, const QStringList &held)
{
    out << "held s\tstop waited s\tMP3 s\tsound s" << Qt::endl;
    for (const QString &length : held) {
        const QString mp3 = server.filePath(QStringLiteral("l%1.mp3").arg(length));
        QElapsedTimer clock;
        if (!recorder.start(mp3)) {
            out << length << "\t\"" << recorder.error() << '"' << Qt::endl;
            continue;
        }
        clock.start();
        wait(int(length.toDouble() * 1000));
        const double seconds = clock.elapsed() / 1000.0;
        clock.restart();
        const bool stopped = soundcheck::stopped(recorder);
        out << seconds << '\t' << clock.elapsed() / 1000.0 << '\t';
        MyThread encoder;
        encoder.setcmd(QStringLiteral("lame"), recorder.encoderargs(mp3));
        if (!stopped)
            out << '"' << recorder.error() << '"' << Qt::endl;
        else if (encoder.start() && encoder.wait())
            out << soundcheck::seconds(mp3) << '\t' << soundcheck::soundseconds(mp3) << Qt::endl;
        else
            out << "encoding failed" << Qt::endl;
    }
}

// Records the lengths held from the source named, on a server of its own
// or, for "pipe-external", the one the environment names.
void lengths(MRecord &recorder, PrivateServer &server, const QString &source, QStringList held)
{
    if (held.isEmpty())
        held = QStringList{"0.5", "0.7", "1.2", "1.6", "4", "8", "30"};
    const bool external = source == QLatin1String("pipe-external");
    const bool pipe = source.startsWith(QLatin1String("pipe"));
    if (!external)
        server.start(pipe ? "null" : source.toLatin1().constData());
    const QString fifo = server.filePath(QStringLiteral("pipesrc"));
    const QByteArray module = pipe ? loadpipe(fifo) : QByteArray();
    if (pipe && module.isEmpty()) {
        out << "no pipe source" << Qt::endl;
        return;
    }
    std::atomic<bool> ending(false);
    std::thread feeder;
    if (pipe) {
        feeder = std::thread(feed, fifo, std::cref(ending));
        wait(500);
    }
    lengths(recorder, server, held);
    ending = true;
    if (feeder.joinable())
        feeder.join();
    if (pipe)
        pactl({QStringLiteral("unload-module"), QString::fromLatin1(module)});
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString scenario = args.value(1);
    PrivateServer server;
    if (args.value(2) != QLatin1String("pipe-external"))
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
    } else if (scenario == QLatin1String("lengths")) {
        lengths(recorder, server, args.value(2), args.mid(3));
    } else if (scenario == QLatin1String("stoppedwhile")) {
        server.start();
        press(recorder, server, QStringLiteral("stopped 1 s into it"), [&server] {
            server.pause();
            resumelater(server);
        });
        QThread::sleep(5);
    } else if (scenario == QLatin1String("delayed")) {
        const QString delay = args.value(2);
        const bool stalled = args.value(3) == QLatin1String("stalled");
        const QString wrapper = server.filePath(QStringLiteral("bookmakercapture"));
        soundcheck::delayedprogram(wrapper, QStringLiteral(CAPTURE_PROGRAM), delay.toDouble());
        recorder.setprogram(wrapper);
        server.start("sine");
        if (stalled)
            server.pause();
        const QString when = QStringLiteral("capture ") + delay + QStringLiteral(" s late")
            + (stalled ? QStringLiteral(", server stopped") : QString());
        press(recorder, server, when, [] {}, int(delay.toDouble() * 1000) + 2000);
        server.resume();
    } else {
        server.start();
        press(recorder, server, QStringLiteral("server up"));
        press(recorder, server, QStringLiteral("again"));
    }
    server.stop();
    return 0;
}
