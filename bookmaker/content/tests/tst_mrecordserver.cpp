#include "checkreturn.h"
#include "companionprocess.h"
#include "mrecord.h"
#include "mythread.h"
#include "privateserver.h"
#include "soundcheck.h"
#include "threadgap.h"

#include <QElapsedTimer>
#include <QtTest>

#include <chrono>
#include <future>
#include <memory>

#include <signal.h>

namespace {
// Bounds that only a thread held until the server answers exceeds: a press
// returns at once, and a capture process tells how it starts through events.
const qint64 PressBound = 500;
// A message about the server comes within this of the capture program's
// start.
const qint64 MessageBound = 2000;
const int CaptureWait = 10000;
// A stalled server is resumed after this at the latest, so that a press held
// until it answers fails the test instead of hanging it.
const std::chrono::seconds StallBound(30);
const QString NoDevice = QStringLiteral("没有可以录音的设备");
const QString NotAnswering = QStringLiteral("声音服务没有响应，无法录音");
const QString NoServer = QStringLiteral("声音服务没有运行，无法录音");
// How long a capture program is held back, as a busy machine starts it late,
// by the wrapper started in its place.
const double LateStart = 1.5;
// The argument that makes this program the parent of a capture process.
const QString ParentMode = QStringLiteral("-captureparent");

// Whether the process is gone or a zombie no one reaps.
bool ended(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
}
}

// The recorder against a sound server of the test's own that is restarted
// between two recordings or during one, is absent, has no input or stalls
// (SIGSTOP) at a press or at a stop, or whose source sends 2 s pieces, with
// the capture program started at once or late: no press holds the thread
// for long, one that cannot record says why, the first press after the
// server answers records a sound that encodes, and a recording holds the
// time it was held from the capture's start.
class tst_MRecordServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void restarted();
    void killedwhilerecording();
    void answerslater_data();
    void answerslater();
    void noinput();
    void startslate_data();
    void startslate();
    void startslatestalled();
    void stoppedbeforestart();
    void heldlength_data();
    void heldlength();
    void stalledatstop_data();
    void stalledatstop();
    void orphaned();

private:
    // Presses start for name in the server's folder; whether it started. The
    // time the press held the thread goes into held.
    bool press(MRecord &recorder, const QString &name, qint64 &held);
    // Presses start, records a second, stops and encodes; empty when all of
    // it worked, else what did not.
    QString records(MRecord &recorder, const QString &name);
    // Presses start for name and waits for the capture to end unstopped: its
    // message, else what went wrong. The time from the press to the end goes
    // into said.
    QString refused(MRecord &recorder, const QString &name, qint64 &said);
    // Has the recorder start its capture program seconds late, through a
    // wrapper; whether the wrapper was written.
    bool delay(MRecord &recorder, double seconds);
    // Presses start for w1.mp3 with the capture program started seconds late;
    // whether the program then started with no message.
    bool startlate(MRecord &recorder, double seconds);
    // Encodes the capture into mp3; whether the encoder succeeded.
    static bool encode(const MRecord &recorder, const QString &mp3);

    std::unique_ptr<PrivateServer> server;
};

// The capture processes reach the server through the environment they inherit.
void tst_MRecordServer::init()
{
    server = std::make_unique<PrivateServer>();
    qputenv("PULSE_SERVER", server->address().toLocal8Bit());
}

void tst_MRecordServer::cleanup()
{
    server->resume();
    QVERIFY2(server->stop(), "the sound server did not stop");
    server.reset();
}

bool tst_MRecordServer::press(MRecord &recorder, const QString &name, qint64 &held)
{
    QElapsedTimer timer;
    timer.start();
    const bool started = recorder.start(server->filePath(name));
    held = timer.elapsed();
    return started;
}

QString tst_MRecordServer::records(MRecord &recorder, const QString &name)
{
    qint64 held = 0;
    if (!press(recorder, name, held))
        return QStringLiteral("the press was refused: ") + recorder.error();
    if (held >= PressBound)
        return QStringLiteral("the press held the thread %1 ms").arg(held);
    const bool captured = QTest::qWaitFor([&recorder] { return recorder.capturedms() >= 1000; }, CaptureWait);
    const double seconds = recorder.capturedms() / 1000.0;
    if (!soundcheck::stopped(recorder) || !captured)
        return QStringLiteral("the capture failed: ") + recorder.error();
    const QString mp3 = server->filePath(name);
    if (!encode(recorder, mp3))
        return QStringLiteral("the encoder failed");
    const double lasts = soundcheck::seconds(mp3);
    if (lasts < 0.6 * seconds || lasts > 1.4 * seconds)
        return QStringLiteral("the MP3 lasts %1 s after %2 s of recording").arg(lasts).arg(seconds);
    return QString();
}

// Killed and started again, as a server restarted to cure sound trouble.
void tst_MRecordServer::restarted()
{
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(server->start(), "the sound server did not start");
    const QString first = records(recorder, QStringLiteral("w1.mp3"));
    QVERIFY2(first.isEmpty(), qPrintable(first));
    QVERIFY2(server->stop() && server->start(), "the sound server did not restart");
    const QString second = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(second.isEmpty(), qPrintable("after the restart " + second));
}

// The capture that the server's end cut short fails; the window goes on
// and, once the server is back, records.
void tst_MRecordServer::killedwhilerecording()
{
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(server->start(), "the sound server did not start");
    qint64 held = 0;
    QVERIFY2(press(recorder, QStringLiteral("w1.mp3"), held), qPrintable(recorder.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.capturedms() >= 300, "the recorder captured too little", CaptureWait);
    const QProcess *capture = recorder.findChild<QProcess *>();
    QVERIFY2(capture, "no capture process");
    QVERIFY2(server->stop(), "the sound server did not stop");
    QTRY_VERIFY2_WITH_TIMEOUT(capture->state() == QProcess::NotRunning, "the capture outlived the server", CaptureWait);
    QVERIFY2(!soundcheck::stopped(recorder), "a capture cut short was offered for encoding");
    QCOMPARE(recorder.error(), QStringLiteral("录音失败"));
    QVERIFY2(server->start(), "the sound server did not start again");
    const QString later = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(later.isEmpty(), qPrintable("once the server was back " + later));
}

QString tst_MRecordServer::refused(MRecord &recorder, const QString &name, qint64 &said)
{
    QSignalSpy finished(&recorder, &MRecord::finished);
    QElapsedTimer timer;
    timer.start();
    if (!recorder.start(server->filePath(name)))
        return QStringLiteral("the press was refused at once: ") + recorder.error();
    if (!finished.wait(CaptureWait))
        return QStringLiteral("the capture did not end");
    said = timer.elapsed();
    return finished.constFirst().constFirst().toBool() ? QStringLiteral("a capture ended unstopped") : recorder.error();
}

bool tst_MRecordServer::delay(MRecord &recorder, double seconds)
{
    const QString wrapper = server->filePath(QStringLiteral("bookmakercapture"));
    recorder.setprogram(wrapper);
    return soundcheck::delayedprogram(wrapper, QStringLiteral(CAPTURE_PROGRAM), seconds);
}

bool tst_MRecordServer::startlate(MRecord &recorder, double seconds)
{
    QVERIFY_RETURN(delay(recorder, seconds), "the wrapper was not written");
    const QString up = server->filePath(QStringLiteral("bookmakercapture.up"));
    QSignalSpy finished(&recorder, &MRecord::finished);
    const bool started = recorder.start(server->filePath(QStringLiteral("w1.mp3")));
    QVERIFY_RETURN(started, qPrintable("the press was refused: " + recorder.error()));
    QVERIFY_RETURN(QTest::qWaitFor([&] { return QFile::exists(up) || !finished.isEmpty(); }, CaptureWait),
                   "the capture program did not start");
    QVERIFY_RETURN(finished.isEmpty(), qPrintable("a message came before the capture program started: " + recorder.error()));
    return true;
}

bool tst_MRecordServer::encode(const MRecord &recorder, const QString &mp3)
{
    MyThread encoder;
    encoder.setcmd(QStringLiteral("lame"), recorder.encoderargs(mp3));
    return encoder.start() && encoder.wait();
}

void tst_MRecordServer::answerslater_data()
{
    QTest::addColumn<bool>("stalled");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("absent") << false << 1 << NoServer;
    QTest::newRow("stopped") << true << 1 << NotAnswering;
    // Each press leaves a connection the server has not taken: its queue fills.
    QTest::newRow("stopped, pressed again and again") << true << 8 << NotAnswering;
}

void tst_MRecordServer::answerslater()
{
    QFETCH(bool, stalled);
    QFETCH(int, presses);
    QFETCH(QString, refusal);
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(!stalled || (server->start() && server->pause()), "the sound server did not start stopped");
    std::promise<void> returned;
    auto watchdog = std::async(std::launch::async, [this, pressed = returned.get_future()] {
        if (pressed.wait_for(StallBound) == std::future_status::timeout)
            server->resume();
    });
    const ThreadGap gap;
    QStringList refusals;
    qint64 latest = 0;
    for (int i = 0; i < presses; ++i) {
        qint64 said = 0;
        refusals << refused(recorder, QStringLiteral("w1.mp3"), said);
        latest = qMax(latest, said);
    }
    returned.set_value();
    watchdog.wait();
    QVERIFY2(gap.longest() < PressBound, qPrintable(QStringLiteral("the thread was held %1 ms").arg(gap.longest())));
    QCOMPARE(refusals, QStringList(QVector<QString>(presses, refusal).toList()));
    QVERIFY2(latest < MessageBound, qPrintable(QStringLiteral("the message came %1 ms after its press").arg(latest)));
    QVERIFY2((stalled ? server->resume() : server->start()) && server->answers(), "the sound server did not answer");
    const QString later = records(recorder, QStringLiteral("w2.mp3"));
    QVERIFY2(later.isEmpty(), qPrintable("once the server answered " + later));
}

void tst_MRecordServer::noinput()
{
    QVERIFY2(server->start("none"), "the sound server did not start");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    qint64 said = 0;
    QCOMPARE(refused(recorder, QStringLiteral("w1.mp3"), said), NoDevice);
}

void tst_MRecordServer::startslate_data()
{
    QTest::addColumn<double>("seconds");
    QTest::newRow("0.6 s") << 0.6;
    QTest::newRow("1.5 s") << LateStart;
}

// A capture program that a busy machine starts late: no message, and the MP3
// holds the tone of a source that sends 2 s pieces from the capture's first
// samples to the stop, neither less nor the time before.
void tst_MRecordServer::startslate()
{
    QFETCH(double, seconds);
    QVERIFY2(server->start("sine"), "the sound server did not start");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    const ThreadGap gap;
    QSignalSpy finished(&recorder, &MRecord::finished);
    QVERIFY(startlate(recorder, seconds));
    QVERIFY2(soundcheck::recording(recorder), qPrintable("the capture did not record: " + recorder.error()));
    QElapsedTimer held;
    held.start();
    QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= 1500 || !finished.isEmpty(), CaptureWait);
    QVERIFY2(finished.isEmpty(), qPrintable("the recording ended before its stop: " + recorder.error()));
    const double lasted = held.elapsed() / 1000.0;
    QVERIFY2(soundcheck::stopped(recorder), qPrintable(recorder.error()));
    QVERIFY2(gap.longest() < PressBound, qPrintable(QStringLiteral("the thread was held %1 ms").arg(gap.longest())));
    const QString mp3 = server->filePath(QStringLiteral("w1.mp3"));
    QVERIFY2(encode(recorder, mp3), "the encoder failed");
    const double lasts = soundcheck::seconds(mp3);
    const double sound = soundcheck::soundseconds(mp3);
    QVERIFY2(qAbs(lasts - lasted) <= 0.2 && qAbs(sound - lasted) <= 0.2,
             qPrintable(QStringLiteral("held %1 s from the first samples: the MP3 lasts %2 s, with %3 s of tone")
                            .arg(lasted).arg(lasts).arg(sound)));
}

// A capture program started late against a stalled server: the message
// times the server alone, from the program's start.
void tst_MRecordServer::startslatestalled()
{
    QVERIFY2(server->start() && server->pause(), "the sound server did not start stopped");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    const ThreadGap gap;
    QSignalSpy finished(&recorder, &MRecord::finished);
    const bool started = startlate(recorder, LateStart);
    QElapsedTimer up;
    up.start();
    QVERIFY(started);
    QVERIFY2(finished.wait(CaptureWait), "the capture waits for ever");
    QVERIFY2(up.elapsed() < MessageBound,
             qPrintable(QStringLiteral("the message came %1 ms after the program's start").arg(up.elapsed())));
    QCOMPARE(recorder.error(), NotAnswering);
    QVERIFY2(gap.longest() < PressBound, qPrintable(QStringLiteral("the thread was held %1 ms").arg(gap.longest())));
}

// 停止 before the capture program has started: a recording of nothing.
void tst_MRecordServer::stoppedbeforestart()
{
    QVERIFY2(server->start(), "the sound server did not start");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    QVERIFY2(delay(recorder, LateStart), "the wrapper was not written");
    const bool started = recorder.start(server->filePath(QStringLiteral("w1.mp3")));
    QVERIFY2(started, qPrintable("the press was refused: " + recorder.error()));
    QVERIFY2(!soundcheck::stopped(recorder), "a capture stopped before it started was offered for encoding");
    QCOMPARE(recorder.error(), QStringLiteral("没有录到声音"));
    QVERIFY2(recorder.name().isEmpty(), "the stopped capture still records");
}

void tst_MRecordServer::heldlength_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("a word") << 700;
    QTest::newRow("a long sentence") << 8500;
}

// A source that sends its sound in pieces of 2 s, as PulseAudio's sine
// source does: the MP3 holds the tone for the time held, shorter than a
// piece or longer than several, neither silence nor padding.
void tst_MRecordServer::heldlength()
{
    QFETCH(int, ms);
    QVERIFY2(server->start("sine"), "the sound server did not start");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    const QString mp3 = server->filePath(QStringLiteral("w1.mp3"));
    QVERIFY2(recorder.start(mp3), qPrintable(recorder.error()));
    QVERIFY2(soundcheck::recording(recorder), qPrintable("the capture did not record: " + recorder.error()));
    QElapsedTimer held;
    held.start();
    QTRY_VERIFY_WITH_TIMEOUT(held.elapsed() >= ms, ms + CaptureWait);
    const double seconds = held.elapsed() / 1000.0;
    QVERIFY2(soundcheck::stopped(recorder), qPrintable(recorder.error()));
    QVERIFY2(encode(recorder, mp3), "the encoder failed");
    const double lasts = soundcheck::seconds(mp3);
    const double sound = soundcheck::soundseconds(mp3);
    QVERIFY2(qAbs(lasts - seconds) <= 0.2 && qAbs(sound - seconds) <= 0.2,
             qPrintable(QStringLiteral("held %1 s: the MP3 lasts %2 s, with %3 s of sound").arg(seconds).arg(lasts).arg(sound)));
}

void tst_MRecordServer::stalledatstop_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("waited for") << false;
    QTest::newRow("closed meanwhile") << true;
}

// A server that stalls before the stop: the capture ends with what arrived,
// once its wait for the rest is over or once a close cuts that short, and
// the thread is never held.
void tst_MRecordServer::stalledatstop()
{
    QFETCH(bool, closed);
    QVERIFY2(server->start(), "the sound server did not start");
    MRecord recorder;
    recorder.setpath(server->filePath(QStringLiteral("temp.raw")));
    const QString mp3 = server->filePath(QStringLiteral("w1.mp3"));
    QVERIFY2(recorder.start(mp3), qPrintable(recorder.error()));
    QTRY_VERIFY2_WITH_TIMEOUT(recorder.capturedms() >= 500, "the recorder captured too little", CaptureWait);
    QVERIFY2(server->pause(), "the sound server did not stop");
    QElapsedTimer waited;
    waited.start();
    // Longer than any piece in flight: the stop waits for samples that do not come.
    QTRY_VERIFY_WITH_TIMEOUT(waited.elapsed() >= 200, CaptureWait);
    QSignalSpy finished(&recorder, &MRecord::finished);
    waited.restart();
    QVERIFY2(recorder.stop(), "the recording did not stop");
    QVERIFY2(waited.elapsed() < PressBound, qPrintable(QStringLiteral("the stop held the thread %1 ms").arg(waited.elapsed())));
    if (closed) {
        recorder.finish(1000);
        QVERIFY2(finished.count() == 1 && waited.elapsed() < 2000,
                 qPrintable(QStringLiteral("the close left the capture waiting after %1 ms").arg(waited.elapsed())));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() == 1, "the stopped capture did not end", CaptureWait);
    QVERIFY2(finished.at(0).at(0).toBool(), qPrintable(recorder.error()));
    QVERIFY2(server->resume(), "the sound server did not resume");
    QVERIFY2(encode(recorder, mp3), "the encoder failed");
    const double lasts = soundcheck::seconds(mp3);
    QVERIFY2(lasts >= 0.4, qPrintable(QStringLiteral("the MP3 of what arrived lasts %1 s").arg(lasts)));
}

// A program killed while its capture waits for a stalled server: the
// capture process ends with it.
void tst_MRecordServer::orphaned()
{
    QVERIFY2(server->start() && server->pause(), "the sound server did not start stopped");
    QProcess parent;
    parent.start(QCoreApplication::applicationFilePath(), {ParentMode});
    QVERIFY2(parent.waitForReadyRead(CaptureWait), "the parent told no capture process");
    bool ok = false;
    const qint64 capture = parent.readLine().trimmed().toLongLong(&ok);
    QVERIFY2(ok && capture > 0 && !ended(capture), "the parent started no capture process");
    parent.kill();
    QVERIFY(parent.waitForFinished(CaptureWait));
    QTRY_VERIFY2_WITH_TIMEOUT(ended(capture), "the capture process outlived its parent", CaptureWait);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(ParentMode)) {
        CompanionProcess capture;
        capture.start(QStringLiteral(CAPTURE_PROGRAM), QStringList());
        if (!capture.waitForStarted())
            return 1;
        QTextStream(stdout) << capture.processId() << Qt::endl;
        return app.exec();
    }
    tst_MRecordServer test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mrecordserver.moc"
